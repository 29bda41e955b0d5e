// The eleven kinds of B-rep feature: their registrations on their late types, what each answers for its
// dimension, default support, support update and type name, the exported preconditions of the relimited,
// border and wire edge interfaces, and the domain's own dimension and resolution. What the B-rep feature base
// answers for the operations that each kind answers for itself (no sub-elements, no card) closes the file.

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepPreConds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDomain.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfVolume.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireRedge.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Every kind answers what the base answers, from its own class, so that a feature of a kind never gets a
// second extension of the base class.
#define QOR_MF_BREP_KIND_INTERFACES                                                                             \
  QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature, QORIMfGeom, \
      QORIMfBRep, QORIMfBRepPriv

QOR_REGISTER(QORMfRsur)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfRSUR)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfRsur, QORIMfBRepFeature>();
QOR_REGISTER(QORMfFsur).Kind(2).Base("QORMfBRep").Extends(MfFSUR).Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfFsur>();
QOR_REGISTER(QORMfRedge)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfREDGE)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfRedge, QORIMfBRepFeature, QORIMfMonoDimResult>();
QOR_REGISTER(QORMfFedge).Kind(2).Base("QORMfBRep").Extends(MfFEDGE).Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfFedge>();
QOR_REGISTER(QORMfFvertex)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfFVERTEX)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfFvertex>();
QOR_REGISTER(QORMfBorderRedge)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfBORDERREDGE)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfBorderRedge>();
QOR_REGISTER(QORMfBorderFvertex)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfBORDERFVERTEX)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfBorderFvertex>();
QOR_REGISTER(QORMfWireRedge)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfWIREREDGE)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfWireRedge>();
QOR_REGISTER(QORMfWireFvertex)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfWIREFVERTEX)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfWireFvertex>();
QOR_REGISTER(QORMfVolume)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfVOLUME)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfVolume, QORIMfBRepFeature>();
QOR_REGISTER(QORMfDomain)
    .Kind(2)
    .Base("QORMfBRep")
    .Extends(MfDOMAIN)
    .Answers<QOR_MF_BREP_KIND_INTERFACES, QORIMfDomain, QORIMfBRepFeature>();

// ---- Dimension ------------------------------------------------------------------------------------------------

int QORMfRsur::GetDimension() { return 2; }
int QORMfFsur::GetDimension() { return 2; }
int QORMfRedge::GetDimension() { return 1; }
int QORMfFedge::GetDimension() { return 1; }
int QORMfFvertex::GetDimension() { return 0; }
int QORMfBorderRedge::GetDimension() { return 1; }
int QORMfBorderFvertex::GetDimension() { return 0; }
int QORMfWireRedge::GetDimension() { return 1; }
int QORMfWireFvertex::GetDimension() { return 0; }
int QORMfVolume::GetDimension() { return 3; }

// ---- Default support: faces, edges and volumes stand for the selecting feature, vertices and functional
// elements for the initial one ------------------------------------------------------------------------------

int QORMfRsur::GetDefaultSupportType() { return MfSelectingSupportType; }
int QORMfFsur::GetDefaultSupportType() { return MfInitialSupportType; }
int QORMfRedge::GetDefaultSupportType() { return MfSelectingSupportType; }
int QORMfFedge::GetDefaultSupportType() { return MfInitialSupportType; }
int QORMfFvertex::GetDefaultSupportType() { return MfInitialSupportType; }
int QORMfBorderRedge::GetDefaultSupportType() { return MfSelectingSupportType; }
int QORMfBorderFvertex::GetDefaultSupportType() { return MfInitialSupportType; }
int QORMfWireRedge::GetDefaultSupportType() { return MfSelectingSupportType; }
int QORMfWireFvertex::GetDefaultSupportType() { return MfInitialSupportType; }
int QORMfVolume::GetDefaultSupportType() { return MfSelectingSupportType; }
int QORMfDomain::GetDefaultSupportType() { return MfSelectingSupportType; }

// ---- Support update: the initial group plugs on the initial feature, the selecting group on the shape
// input; the form without a mode passes 0 ------------------------------------------------------------------

namespace {

int PlugOnInitialFeature(QORMfBRep& feature, std::uint32_t mode) {
  feature.PlugSupportOnInitialFeature(static_cast<int>(mode));
  return S_OK;
}

int PlugOnShapeInput(QORMfBRep& feature, std::uint32_t mode) {
  feature.PlugSupportOnShapeInput(static_cast<int>(mode));
  return S_OK;
}

}  // namespace

int QORMfRsur::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfRsur::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) { return PlugOnShapeInput(*this, mode); }
int QORMfFsur::UpdateSupport(const QORISpecObject_var&) { return PlugOnInitialFeature(*this, 0); }
int QORMfFsur::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnInitialFeature(*this, mode);
}
int QORMfRedge::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfRedge::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) { return PlugOnShapeInput(*this, mode); }
int QORMfFedge::UpdateSupport(const QORISpecObject_var&) { return PlugOnInitialFeature(*this, 0); }
int QORMfFedge::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnInitialFeature(*this, mode);
}
int QORMfFvertex::UpdateSupport(const QORISpecObject_var&) { return PlugOnInitialFeature(*this, 0); }
int QORMfFvertex::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnInitialFeature(*this, mode);
}
int QORMfBorderRedge::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfBorderRedge::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnShapeInput(*this, mode);
}
int QORMfBorderFvertex::UpdateSupport(const QORISpecObject_var&) { return PlugOnInitialFeature(*this, 0); }
int QORMfBorderFvertex::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnInitialFeature(*this, mode);
}
int QORMfWireRedge::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfWireRedge::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnShapeInput(*this, mode);
}
int QORMfWireFvertex::UpdateSupport(const QORISpecObject_var&) { return PlugOnInitialFeature(*this, 0); }
int QORMfWireFvertex::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) {
  return PlugOnInitialFeature(*this, mode);
}
int QORMfVolume::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfVolume::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) { return PlugOnShapeInput(*this, mode); }
int QORMfDomain::UpdateSupport(const QORISpecObject_var&) { return PlugOnShapeInput(*this, 0); }
int QORMfDomain::UpdateSupport(const QORISpecObject_var&, std::uint32_t mode) { return PlugOnShapeInput(*this, mode); }

// ---- Type names: the type atom of the feature's naming reference ------------------------------------------

void QORMfRsur::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfRsur; }
void QORMfFsur::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfFsur; }
void QORMfRedge::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfRedge; }
void QORMfFedge::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfFedge; }
void QORMfFvertex::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfFvertex; }
void QORMfBorderRedge::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfBorderRedge; }
void QORMfBorderFvertex::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfBorderFvertex; }
void QORMfWireRedge::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfWireRedge; }
void QORMfWireFvertex::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfWireFvertex; }
void QORMfVolume::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfVolume; }
void QORMfDomain::GetBRepFeatureType(QORUnicodeString& kindName) { kindName = strMfDomain; }

// ---- Solvability in the scope that a feature gives --------------------------------------------------------

int QORMfRsur::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfFsur::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfRedge::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfFedge::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfFvertex::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfBorderRedge::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfBorderFvertex::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfWireRedge::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfWireFvertex::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfVolume::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }
int QORMfDomain::IsSolvable(const QORBaseUnknown_var& context) { return IsSolvableInContext(context); }

// ---- Preconditions of the edge interfaces -------------------------------------------------------------------

namespace {

/// 1 when `iid` is the kind's interface and the object's B-rep type is the kind's; an object that is no
/// B-rep feature is the object model's null-handle error.
template <class Kind>
unsigned char IsEdgeOfType(QORBaseUnknown* object, const QORIID& iid, int brepType) {
  if (!(iid == Kind::IID())) return 0;
  const QORIMfBRep_var brep = object ? As<QORIMfBRep>(QORBaseUnknown_var(object)) : QORIMfBRep_var();
  return brep->IsBRepType(brepType) ? 1 : 0;
}

}  // namespace

unsigned char QORMfRedgePreCond(QORBaseUnknown* object, const QORIID& iid) {
  return IsEdgeOfType<QORIMfRedge>(object, iid, MfRelimitedBRepType);
}
unsigned char QORMfBorderRedgePreCond(QORBaseUnknown* object, const QORIID& iid) {
  return IsEdgeOfType<QORIMfBorderRedge>(object, iid, MfBorderBRepType);
}
unsigned char QORMfWireRedgePreCond(QORBaseUnknown* object, const QORIID& iid) {
  return IsEdgeOfType<QORIMfWireRedge>(object, iid, MfWireBRepType);
}

// ---- The domain ---------------------------------------------------------------------------------------------

namespace {

constexpr QORTrail kDomainDimensionTrail{"Erreur QORMfDomain::GetDimension;"};
constexpr QORTrail kDomainResolveTrail{"Erreur QORMfDomain::ResolveBRepWithParameters;"};

/// Accepts any value of an expected dimension, fond or connexity.
constexpr int kAnyDimension = -1;
constexpr int kAnyFondOrConnexity = 2;
constexpr int kResolveRequested = 1;

/// Why a domain's resolution with parameters fails.
enum class DomainResolveFailure : int {
  None = 0,
  NoDimension = 8001,
  OtherFond = 8002,
  SuperBRep = 8003,
  OtherConnexity = 8006,
  Caught = 8099,
};

}  // namespace

int QORMfDomain::GetDimension() {
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector());
    if (!selector) {
      kDomainDimensionTrail.Leave(9101);
      return -1;
    }
    // The selector's topological type holds the dimension in its tens.
    const int dimension = static_cast<short>(selector->GetTopoType()) / 10;
    selector.GiveBack();
    return dimension;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kDomainDimensionTrail.Leave(9199);
    selector.GiveBack();
    return -1;
  }
}

HRESULT QORMfDomain::ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                               int connexity, int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                               QORRawCollint& counts) {
  const auto resolve = [&]() -> DomainResolveFailure {
    resolved.RemoveAll();
    counts.RemoveAll();
    int ownDimension = -1;
    int category = 0;
    if (FAILED(GetBrepFtrDimension(ownDimension, category))) return DomainResolveFailure::NoDimension;
    if (fondMode != kAnyFondOrConnexity && fondMode != (IsMultiFond() ? 1 : 0)) return DomainResolveFailure::OtherFond;
    if (IsSuperBRepMode(MfSuperBRep)) return DomainResolveFailure::SuperBRep;
    // A request that the domain does not fit is an empty success, not an error.
    if (modeFlag != kResolveRequested) return DomainResolveFailure::None;
    if (dimension != kAnyDimension && dimension != ownDimension) return DomainResolveFailure::None;
    Resolve(context, resolved, 0);
    if (connexity != kAnyFondOrConnexity && connexity != GetConnexity(context))
      return DomainResolveFailure::OtherConnexity;
    counts.Append(resolved.Size());
    return DomainResolveFailure::None;
  };
  DomainResolveFailure failure = DomainResolveFailure::None;
  try {
    failure = resolve();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    failure = DomainResolveFailure::Caught;
  }
  if (failure == DomainResolveFailure::None) return S_OK;
  resolved.RemoveAll();
  counts.RemoveAll();
  return kDomainResolveTrail.Fail(static_cast<int>(failure));
}

// ---- What the base answers for its kinds --------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfBRep::GetFaces(QORBrpScope*, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetFaces(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetFaces(int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetEdgeOrientations(QORRawCollint&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetEdgeOrientations(const QORISpecObject_var&, QORRawCollint&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetEdges(const QORISpecObject_var&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetRSurs(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetRSurs(int) { return {}; }
int QORMfBRep::GetCard() { return 0; }
