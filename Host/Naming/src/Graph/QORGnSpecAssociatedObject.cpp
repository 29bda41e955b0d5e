// Every feature is an object of the naming graph under its number.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORIGnAssociatedObject.h"

/// A feature seen by the naming graph: the identifier of its scopes is its number.
class QORGnSpecAssociatedObject : public QORIGnAssociatedObject {
  QOR_CLASS(QORGnSpecAssociatedObject);

 public:
  HRESULT GetGNIdentifier(QORGnIdentifier& identifier) override {
    const auto feature = As<QORISpecObject>(Identity());
    const std::int32_t number = feature ? feature->GetUniqueIdentifier() : 0;
    if (number <= 0) return E_FAIL;
    identifier = QORGnIdentifier(static_cast<std::uint32_t>(number));
    return S_OK;
  }
};

QOR_REGISTER(QORGnSpecAssociatedObject).Kind(2).Extends("QORSpecObject").Answers<QORIGnAssociatedObject>();
