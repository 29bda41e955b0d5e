// The modeler's knowledge services.

#include "Kivaform/KnowledgeIntegration/QOREZviKnolServices.h"

#include "Kivaform/KnowledgeIntegration/QORZvKnqCellAsInstance.h"

// Forwards both knowledge services unchanged to the static functions of QORMfKnqServices, so
// status codes and empty results reach the caller just as those functions give them, and any
// change to the rules for cells belongs there.
QOR_REGISTER(QOREZviKnolServices)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORZvrServices")
    .Answers<QORIZviKnolServices>()
    .Creatable();

HRESULT QOREZviKnolServices::CreateInstanceFromCell(QORIInstance_var& instance, const QORCell_var& cell,
                                                    const QORBody_var& body, const QORIContainer_var& container) {
  return QORMfKnqServices::CreateInstanceFromCell(instance, cell, body, container);
}

QORBaseUnknown_var QOREZviKnolServices::GetObjectFromParameter(const QORIKnqParm_var& parameter) {
  return QORMfKnqServices::GetObjectFromParameter(parameter);
}
