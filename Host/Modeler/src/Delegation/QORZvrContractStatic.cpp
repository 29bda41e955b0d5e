// The base of static contracts: their fixed data level, initialisation from original data, behaviour and dump.

#include "Host/Modeler/Delegation/QORZvrContractStatic.h"

#include <string>

#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Runtime/QORTrace.h"

namespace {

QORTrace& ContractTrace() {
  static QORTrace trace("QORZvrContractDump", "Dumps of resolution contracts", 0, "STDERR", 1024);
  return trace;
}

}  // namespace

HRESULT QORZvrContractStatic::GetInternalBehaviour(int& behaviour) {
  behaviour |= kStaticBit;
  return QORZvrContractAbstract::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractStatic::ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject*, QORReportSelect*) {
  if (CachedResolution().HasInformation()) return S_OK;
  if (!level || !level->HasInformation()) return E_FAIL;
  return SetCacheResolutionLevel(*level);
}

HRESULT QORZvrContractStatic::InitWithOriginalData(QORILinkableObject_var& source) {
  if (!source) return E_FAIL;
  QORZvrSpecLevel level;
  if (const auto access = As<QORIBRepAccess>(source)) {
    if (FAILED(level.InitWithSupportOf(access))) return E_FAIL;
  } else if (const auto delegate = As<QORIZvrDelegateObjectPrivate>(source)) {
    if (FAILED(delegate->GetSpecLevel(level))) return E_FAIL;
  } else if (FAILED(level.SetSpecLevelFeature(As<QORISpecObject>(source)))) {
    return E_FAIL;
  }
  if (!level.HasInformation()) return E_FAIL;
  return ComputeDataLevel(&level, nullptr, nullptr);
}

void QORZvrContractStatic::Dump(int level) {
  QORTrace& trace = ContractTrace();
  if (!trace.IsActive()) return;
  QORUnicodeString text;
  DumpContract(level, text);
  trace.TraPut(
      1, (std::string(GetMetaObject() ? GetMetaObject()->GetName() : "contract") + " " + text.ConvertToChar() + "\n")
             .c_str());
}
