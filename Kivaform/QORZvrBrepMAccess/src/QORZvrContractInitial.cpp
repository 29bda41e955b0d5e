// The initial contract: its data level at the initial feature, access modes, behaviour and dump.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractInitial.h"

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractStaticDump.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

QOR_REGISTER(QORZvrContractInitial)
    .Kind(1)
    .LateType("ZvrContractInitial")
    .Component("Kivaform")
    .Creatable()
    .Answers<QORIOmbFunction, QORIDump, QORIZviContract, QORIZvrContractPrivate>();

QORZvrContractInitial::QORZvrContractInitial() { SetContractType(ZvrContractInitialType); }

HRESULT QORZvrContractInitial::GetInternalBehaviour(int& behaviour) {
  behaviour |= kInitialBit;
  return QORZvrContractStatic::GetInternalBehaviour(behaviour);
}

HRESULT QORZvrContractInitial::GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) {
  modes |= MfInitialFeatureSupport;
  return QORZvrContractAbstract::GetBRepAccessModes(modes, type);
}

HRESULT QORZvrContractInitial::ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects,
                                                QORReportSelect* select) {
  if (CachedResolution().HasInformation()) return S_OK;
  QORZvrSpecLevel initial;
  HRESULT computed = S_OK;
  if (level && ((objects && !objects->IsEmpty()) || select)) {
    computed = QORZvrSpecLevelFull(*level).GetInitialFeatureLevel(objects, select, initial);
    if (FAILED(computed)) return QORZvrContractStatic::ComputeDataLevel(level, objects, select);
  }
  SetCacheResolutionLevel(initial);
  return computed;
}

void QORZvrContractInitial::Dump(int level) {
  QORZvrContractStaticDump::Write(*this, "--- Dump QORZvrContractInitial -----------------", level);
}
