/*
 * Implements a connector that holds one pointed element, set by SetPointedElement and read by the
 * type query and by Evaluate. Until it is set, both give empty results.
 */
#include "Host/Modeler/QORPrdConnector.h"

#include "Host/Features/QORSpecStartUps.h"

QOR_DECLARE_STARTUPS(ProductConnectors, {kPrdConnectorType, "", "", "", {}});

QOR_REGISTER(QORPrdConnectorExt).Kind(2).Extends(kPrdConnectorType).Answers<QORIConnector, QORIPrdConnector>();

QORUnicodeString QORPrdConnectorExt::GetConnectorType() {
  return pointed_ ? QORUnicodeString(pointed_->IsA()) : QORUnicodeString();
}

std::unique_ptr<QORMathTransformation> QORPrdConnectorExt::GetConnectorTransformation() {
  return std::make_unique<QORMathTransformation>();
}

// Whatever the caller's list held is removed first; the path name and the transformation have no
// influence.
QORListValQORBaseUnknown_var& QORPrdConnectorExt::Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString&,
                                                           const QORMathTransformation*) {
  list.RemoveAll();
  if (pointed_) list.Append(pointed_);
  return list;
}

// A null element is refused and the earlier one stays.
HRESULT QORPrdConnectorExt::SetPointedElement(const QORBaseUnknown_var& element) {
  if (!element) return E_INVALIDARG;
  pointed_ = element;
  return S_OK;
}
