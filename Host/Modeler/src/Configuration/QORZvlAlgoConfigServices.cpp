// The live algorithm-configuration services: making and deleting the top data of a computation, with or without the
// current configuration.

#include "Host/Modeler/Configuration/QORZvlAlgoConfigServices.h"

#include <new>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORTopData.h"

HRESULT QORZvlAlgoConfigServices::CreateTopData(QORSoftwareConfiguration* configuration,
                                                std::unique_ptr<QORRZLJournalList>& journal,
                                                std::unique_ptr<QORTopData>& topData) {
  topData.reset();
  if (!configuration) return E_INVALIDARG;
  if (!journal) journal = std::make_unique<QORRZLJournalList>(configuration, nullptr);
  topData = std::make_unique<QORTopData>(configuration, journal.get());
  return S_OK;
}

HRESULT QORZvlAlgoConfigServices::CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration_var& configuration,
                                                                        std::unique_ptr<QORRZLJournalList>& journal,
                                                                        std::unique_ptr<QORTopData>& topData) {
  DeleteTopData(configuration, journal, topData);
  configuration = QORSoftwareConfiguration_var(new (std::nothrow) QORSoftwareConfiguration());
  return FAILED(CreateTopData(configuration.Get(), journal, topData)) ? E_FAIL : S_OK;
}

HRESULT QORZvlAlgoConfigServices::DeleteTopData(QORSoftwareConfiguration_var& configuration,
                                                std::unique_ptr<QORRZLJournalList>& journal,
                                                std::unique_ptr<QORTopData>& topData) {
  topData.reset();
  configuration = nullptr;
  journal.reset();
  return S_OK;
}
