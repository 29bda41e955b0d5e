// The last contract: its data level at the last modifying feature, access modes, behaviour and dump.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractLast.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractStaticDump.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

QOR_REGISTER(QORZvrContractLast)
    .Kind(1)
    .LateType("ZvrContractLast")
    .Component("Kivaform")
    .Creatable()
    .Answers<QORIOmbFunction, QORIDump, QORIZviContract, QORIZvrContractPrivate>();

QORZvrContractLast::QORZvrContractLast() { SetContractType(ZvrContractLastType); }

HRESULT QORZvrContractLast::GetInternalBehaviour(int& behaviour) {
  behaviour |= kLastBit;
  return QORZvrContractStatic::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractLast::GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) {
  modes |= MfLastFeatureSupport;
  return QORZvrContractAbstract::GetBRepAccessModes(modes, type);
}

HRESULT QORZvrContractLast::ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects,
                                             QORReportSelect* select) {
  if (CachedResolution().HasInformation()) return S_OK;
  QORZvrSpecLevel last;
  HRESULT computed = S_OK;
  if (level && objects && !objects->IsEmpty()) {
    computed = QORZvrSpecLevelFull(*level).GetLastFeatureLevel(objects, last);
    if (FAILED(computed)) return QORZvrContractStatic::ComputeDataLevel(level, objects, select);
  }
  SetCacheResolutionLevel(last);
  return computed;
}

void QORZvrContractLast::Dump(int level) {
  QORZvrContractStaticDump::Write(*this, "--- Dump QORZvrContractLast -----------------", level);
}
