/*
 * Binds the shared kind template to the applicative-attributes identifier; neither applicability
 * test is overridden, so each listed modification counts for new and existing parts alike.
 */
#pragma once
// The part configuration of how applicative attributes are retrieved.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QOREZvrAlgoConfigKind.h"

class QOREZvrAlgoConfigForApplicativeAttributes
    : public QOREZvrAlgoConfigKind<QORIZviAlgoConfigForApplicativeAttributes> {
  QOR_CLASS(QOREZvrAlgoConfigForApplicativeAttributes);

 public:
  HRESULT Upgrade() override;

 protected:
  const GUID& Kind() const override { return IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION; }
  std::span<const QORZvrKindModification> Modifications() const override;
};
