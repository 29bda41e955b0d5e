#pragma once
// The input of a product context: a feature of a designed product's document that reaches an element of
// an assembly through a connector of one of the assembly's products, for the place of the designed
// product in that assembly (its context). It is up to date while the element stands where it stood
// relative to the context, and is as it was, when its reader last took it: its update tells the reader
// that the element moved or changed (its stamp is newer), and the reader, having taken the element anew,
// sets it up to date. Like the rest of the host's product data, its context and connector last for the
// session.

#include <cstdint>
#include <vector>

#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORWeakRef.h"

/// The start-up of context inputs.
inline constexpr const char* kPrdContextInputType = "PrdContextInput";

class QORPrdContextInputExt : public QORSpecObjectExt, public QORIPrdContextInput {
  QOR_CLASS(QORPrdContextInputExt);

 public:
  HRESULT GetContext(QORBaseUnknown_var& context) override;
  HRESULT GetConnector(QORBaseUnknown_var& connector) override;
  HRESULT LinkToConnector(const QORBaseUnknown_var& connector) override;
  int IsUpToDate(QORBaseUnknown_var context) override;
  /// Up to date: the reader has the element as it now stands, which the input takes note of.
  void SetUpToDate(int upToDate) override;

  /// Makes the input stand for a context; the product files it under that context.
  void SetContext(const QORIProduct_var& context);

 private:
  /// Where the element stood, and how it was, at an update.
  struct Placement {
    QORMathTransformation position;
    std::int64_t stamp = 0;
  };
  Placement Current();
  /// Whether the element stands, and is, as the reader last took it.
  bool StandsAsTaken();
  /// Follows the moves of the connector's product and of the context, and the updates of the element: each
  /// puts the input out of date, and what reads through it with it.
  void Follow();

  QORWeakRef<QORIProduct> context_;
  QORBaseUnknown_var connector_;
  std::vector<QORBaseUnknown_WR> followed_;
  Placement taken_;
  bool takenOnce_ = false;
};
