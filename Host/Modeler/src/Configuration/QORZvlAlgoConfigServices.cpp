// The live algorithm-configuration services: making and deleting the top data of a computation, with or without the
// current configuration.

#include "Host/Modeler/Configuration/QORZvlAlgoConfigServices.h"

#include <new>

#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"

HRESULT QORZvlAlgoConfigServices::CreateTopData(QORSoftwareConfiguration* configuration, QORRZLJournalList*& journal,
                                                QORTopData*& topData) {
  topData = nullptr;
  if (!configuration) return E_INVALIDARG;
  if (!journal) journal = new QORRZLJournalList(configuration, nullptr);
  topData = new QORTopData(configuration, journal);
  return S_OK;
}

HRESULT QORZvlAlgoConfigServices::CreateTopDataWithCurrentConfiguration(QORSoftwareConfiguration*& configuration,
                                                                        QORRZLJournalList*& journal,
                                                                        QORTopData*& topData) {
  configuration = nullptr;
  journal = nullptr;
  topData = nullptr;
  configuration = new (std::nothrow) QORSoftwareConfiguration();
  if (configuration) configuration->AddRef();
  return FAILED(CreateTopData(configuration, journal, topData)) ? E_FAIL : S_OK;
}

HRESULT QORZvlAlgoConfigServices::DeleteTopData(QORSoftwareConfiguration*& configuration, QORRZLJournalList*& journal,
                                                QORTopData*& topData) {
  delete topData;
  topData = nullptr;
  if (configuration) configuration->Release();
  configuration = nullptr;
  delete journal;
  journal = nullptr;
  return S_OK;
}
