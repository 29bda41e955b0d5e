// The manager of a document's container triples: its table, and the change of its component state.

#include "Kivaform/QORZvrPrtCont/QORDocTriContManager.h"

QOR_REGISTER(QORDocTriContManager)
    .Kind(2)
    .Extends("QORPart", "QORProduct", "QORDrawing", "QORShape", "QORPartDocContainer")
    .Answers<QORIDocTriCont>();

HRESULT QORDocTriContManager::GetTriContTable(QORDocTriContTable*& table) {
  table = &table_;
  return S_OK;
}

HRESULT QORDocTriContManager::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  if (toState == QORComponentState::Removed) table_.Clear();
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}
