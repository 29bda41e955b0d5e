#pragma once
// The graphic-property operator of a part whose colours live on naming nodes: the colour of a face is the
// one its node shows in its context.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPOperator.h"

class QORZvrGPGNOperator : public QORZvrGPOperator {
 public:
  ~QORZvrGPGNOperator() override;

  /// The colours that the faces' nodes show, -1 for a face whose node shows none; E_INVALIDARG for no face.
  /// S_OK when every face got a colour, S_FALSE when some did, E_FAIL when none did.
  HRESULT GetColorOnFaces(QORListPtrQORIBRepAccess& faces, QORRawCollint& red, QORRawCollint& green,
                          QORRawCollint& blue, QORRawCollint& opacity) override;

 private:
  /// The scope in which the face's node shows its colour; null when it cannot be told.
  static QORBrpScope* ContextScopeOf(QORIBRepAccess& face, QORBrpObject* node);
};
