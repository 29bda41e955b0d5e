#pragma once
// The input of a product context: a feature of a designed product's document that reaches an element of
// an assembly through a connector of one of the assembly's products, for the place of the designed
// product in that assembly (its context). It is up to date while the element stands where it stood
// relative to the context, and is as it was, when its reader last took it: its update tells the reader
// that the element moved or changed (its stamp is newer), and the reader, having taken the element anew,
// sets it up to date. The product whose context it stands for keeps in its document the connector, the
// context and where the element stood as the reader last took it; the input finds context and connector
// again by their names, once the documents they lie in are open.

#include <cstdint>
#include <vector>

#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Product/QORPrdStore.h"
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

  /// Where the element stood, and how it was, at an update.
  struct Placement {
    QORMathTransformation position;
    std::int64_t stamp = 0;
  };
  /// What the input keeps in its document: the connector by its product and its number there, and the
  /// element as the reader last took it.
  struct Kept {
    QORPrdProductName connectorProduct;
    std::uint32_t connector = 0;
    bool taken = false;
    Placement placement;
    void Write(QORStreamWriter& out) const;
    void Read(QORStreamReader& in);
  };
  Kept GetKept();
  /// The element the input reaches; with `load` 1 the documents of its connector and of the element are
  /// opened from their files when they are not open. Null when it cannot be reached.
  QORBaseUnknown_var FindElement(int load);
  /// The identifier of the document of the element, as the connector names it, even while that document is
  /// not open; empty before the input is linked or while its connector cannot be reached.
  std::string GetElementDocId();
  /// Gives an input read back its context, by name, and what it kept.
  void Restore(const QORPrdProductName& context, const Kept& kept);

 private:
  Placement Current();
  /// Whether the element stands, and is, as the reader last took it.
  bool StandsAsTaken();
  /// Follows the moves of the connector's product and of the context, and the updates of the element: each
  /// puts the input out of date, and what reads through it with it.
  void Follow();
  /// Finds the context and the connector again by their names when they are not there, or left with their
  /// documents, and then follows them; true when either changed.
  bool Reach();

  QORWeakRef<QORIProduct> context_;
  QORPrdProductName contextName_;
  QORBaseUnknown_var connector_;
  QORPrdProductName connectorProduct_;
  std::uint32_t connectorNumber_ = 0;
  std::vector<QORBaseUnknown_WR> followed_;
  Placement taken_;
  bool takenOnce_ = false;
};
