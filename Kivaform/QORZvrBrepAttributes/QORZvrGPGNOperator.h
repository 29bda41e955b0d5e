#pragma once
// The graphic-property operator of a part whose colours live on naming nodes: the colour of a face is the
// one its node shows in its context.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

class QORZvrGPGNOperator : public QORZvrGPOperator {
 public:
  ~QORZvrGPGNOperator() override;

  /// The colours that the faces' nodes show; E_INVALIDARG for no face. The answer is that of the last
  /// activity query of a face's master (E_FAIL when none was made).
  HRESULT GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                          QORRawCollint& blue, QORRawCollint& opacity) override;

 private:
  /// The scope in which the face's node shows its colour; null when it cannot be told.
  static QORBrpScope* ContextScopeOf(QORIBRepAccess& face, QORBrpObject* node, HRESULT& activity);
};
