// The intersection edge's construction and the readers of its stored definition.

#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"

#include <new>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpLocationRoot.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

// The semantic B-rep is registered on top of QORMfBRep, and the intersection edge on top of the
// semantic B-rep, so the second entry relies on the name given in the first.
QOR_REGISTER(QORMfSemanticBrep).Kind(2).Base("QORMfBRep").Component("Kivaform").Extends("SemanticBrep");
QOR_REGISTER(QORMfIntersectionEdge)
    .Kind(2)
    .Base("QORMfSemanticBrep")
    .Component("Kivaform")
    .Extends(MfIntersectionEdge)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom, QORIMfBRep, QORIMfBRepPriv, QORIMfBRepFeature, QORIMfMonoDimResult, QORIAlias,
             QORIMfIntersectionEdge, QORIMfYTIntersectionEdge, QORIMfPrivIntersectionEdge>();

namespace {

/// Decimal positions of the packed resolution word.
constexpr int kModeModulus = 10000;
// The word holds the mode in its four lowest digits, then one digit for the type and one for the
// tangent propagation. A word of 130002 reads as mode 2, type 3 and propagation 1.
constexpr int kTypePosition = 10000;
constexpr int kTangentPosition = 100000;
/// Decimal positions of the packed initial-edge information.
constexpr int kLocationSlots = 6;
// The units and tens digits hold the two touches, so the location flags start at the hundreds,
// with one digit per slot.
constexpr int kFirstLocationFlag = 100;

constexpr int kNoAttributeAccess = 123;

// Division and remainder keep the sign in C++, so a negative word gives a negative or zero digit.
// The range tests of the readers therefore check the lower bound too.
int Digit(long value, long position) { return static_cast<int>((value / position) % 10); }

// Application is tested apart from the range 1 to 4. Like any mode, it has to stay below 10000 to
// survive the modulus of the packed word.
bool IsValidMode(int mode) { return (mode >= 1 && mode <= 4) || mode == QORIMfIntersectionEdge::Application; }

// The type is a single digit from 0 to 7, with 6 excluded.
bool IsValidType(int type) { return type >= 0 && type < 8 && type != 6; }

/// The breadcrumb of an accessor that finds no attribute access.
HRESULT NoAccess(const char* method) {
  const std::string text = std::string("QORMfIntersectionEdge::") + method + " pb acc attribut";
  QORSysBftier(kNoAttributeAccess, text.c_str(), 0);
  return E_FAIL;
}

// Stored lists count from 1. A missing key reads as an empty list, and the objects are appended as
// read, so a caller that cannot take a null entry must filter it.
QORListValQORISpecObject_var ListOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  QORListValQORISpecObject_var features;
  const int size = key ? access->GetListSize(key) : 0;
  for (int i = 1; i <= size; ++i) features.Append(access->GetSpecObject(key, i));
  return features;
}

}  // namespace

// ---- Construction ------------------------------------------------------------------------------------------

QORHandle<QORMfIntersectionEdge> QORMfIntersectionEdge::CreateItself() {
  // Running out of memory becomes an empty handle, which the caller must test; other exceptions
  // pass through.
  try {
    return QORMake<QORMfIntersectionEdge>();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

QORMfIntersectionEdge::QORMfIntersectionEdge() {
  // With nothrow, a failed allocation leaves a null member and a breadcrumb, and the object is
  // still constructed. Code that uses these members cannot take them for granted.
  _orientations.reset(new (std::nothrow) QORRawCollint);
  _domains.reset(new (std::nothrow) QORListValQORBaseUnknown_var);
  _cells.reset(new (std::nothrow) QORListValQORBaseUnknown_var);
  _edgeInitManager.reset(new (std::nothrow) QORMfEdgeInitManager(this));
  if (!_orientations || !_domains || !_cells || !_edgeInitManager)
    QORSysBftier(36, "QORMfIntersectionEdge::QORMfIntersectionEdge pb new constructeur!", 0);
}

QORMfIntersectionEdge::~QORMfIntersectionEdge() = default;

QORISpecAttrAccess_var QORMfIntersectionEdge::Access() { return As<QORISpecAttrAccess>(this); }

// The access is not tested here, so a caller must first check that Access() gives one, as the
// readers below do.
int QORMfIntersectionEdge::ReadResolutionWord() {
  const auto access = Access();
  return static_cast<int>(access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access)));
}

// ---- The stored definition -----------------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::GetIntersectionResolveMode(int& mode, QORISpecObject_var& applicationResult) {
  // Emptied first, so that the caller gets no stale result on failure or in a mode other than
  // Application.
  applicationResult = {};
  const auto access = Access();
  if (!access) return NoAccess("GetIntersectionResolveMode");
  // The mode is written before it is checked, so on failure the caller's variable may hold an
  // invalid value; only the status tells.
  mode = ReadResolutionWord() % kModeModulus;
  if (!IsValidMode(mode)) {
    QORSysBftier(1002, "QORMfIntersectionEdge::GetIntersectionResolveMode;", 0);
    return E_FAIL;
  }
  if (mode == Application)
    applicationResult = access->GetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAppliRes(access));
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetIntersectionResolveMode(int& mode, QORBaseUnknown_var& applicationResult) {
  QORISpecObject_var result;
  const HRESULT status = GetIntersectionResolveMode(mode, result);
  applicationResult = result;
  return status;
}

HRESULT QORMfIntersectionEdge::GetIntersectionEdgeType(int& type) {
  if (!Access()) return NoAccess("GetIntersectionEdgeType");
  // The digit is checked in a local variable, so a bad type leaves the caller's value untouched. A
  // word of 70001 gives type 7.
  const int stored = Digit(ReadResolutionWord(), kTypePosition);
  if (!IsValidType(stored)) {
    QORSysBftier(stored, "QORMfIntersectionEdge::GetIntersectionEdgeType bad type", 0);
    return E_FAIL;
  }
  type = stored;
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetIntersEdgeVersion(int& version) {
  // A stored 0 means that no version was recorded, and the default set here then stands. It also
  // stands when the access is missing.
  version = MfIE_NonEncoreVersionnee;
  const auto access = Access();
  if (!access) return NoAccess("GetIntersEdgeVersion");
  const std::int64_t stored = access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access));
  if (stored != 0) version = static_cast<int>(stored);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetVersion(int& version) {
  // Each call leaves a breadcrumb asking for GetIntersEdgeVersion instead, then returns the same
  // answer as that method.
  QORSysBftier(98765,
               "QORMfIntersectionEdge / QORIMfYTIntersectionEdge --->  ne plus appeler GetVersion mais "
               "GetIntersEdgeVersion ......... ",
               0);
  return GetIntersEdgeVersion(version);
}

HRESULT QORMfIntersectionEdge::GetFirstOperands(QORListValQORIZviMechanicalFeature_var& operands) {
  QORListValQORISpecObject_var features;
  if (FAILED(GetFirstOperands(features))) return E_FAIL;
  return QORZvrZNDConversionsServices::ConvertListForZND(features, operands, 1);
}

HRESULT QORMfIntersectionEdge::GetFirstOperands(QORListValQORISpecObject_var& operands) {
  const auto access = Access();
  if (!access) return E_FAIL;
  // The operands are appended to what the caller passes in, and null entries are kept, so
  // positions match the stored list.
  for (const auto& feature : ListOf(access, QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(access)))
    operands.Append(feature);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetIntersectionEdgeInit(QORIMfBRep_var& initialEdge) {
  // An edge without an initial edge is no error: the status is S_OK and the handle stays empty, so
  // a caller must test both.
  initialEdge = {};
  const auto access = Access();
  if (!access) return E_FAIL;
  const QORISpecObject_var feature =
      access->GetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access));
  if (feature) initialEdge = As<QORIMfBRep>(feature);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetIntersectionEdgeInit(QORIZviUseMfBRep_var& initialEdge) {
  QORIMfBRep_var edge;
  const HRESULT status = GetIntersectionEdgeInit(edge);
  initialEdge = edge ? As<QORIZviUseMfBRep>(edge) : QORIZviUseMfBRep_var();
  return status;
}

HRESULT QORMfIntersectionEdge::GetEdgesAllInit(int flag, QORListValQORISpecObject_var& edges) {
  const auto access = Access();
  if (!access) return E_FAIL;
  // With flag 0 the main initial edge comes first, ahead of the additional ones; any other value
  // returns the additional edges alone. A missing main edge is skipped, but a failure to read it
  // ends the call.
  if (flag == 0) {
    QORIMfBRep_var main;
    if (const HRESULT status = GetIntersectionEdgeInit(main); FAILED(status)) {
      QORSysBftier(1940, "QORMfIntersectionEdge::GetEdgesAllInit pb init principale", 0);
      return status;
    }
    if (main) edges.Append(As<QORISpecObject>(main));
  }
  for (const auto& edge : ListOf(access, QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes(access)))
    if (edge) edges.Append(edge);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetEdgesAllInit(int flag, QORListValQORIZviMechanicalFeature_var& edges) {
  QORListValQORISpecObject_var features;
  if (const HRESULT status = GetEdgesAllInit(flag, features); FAILED(status)) return status;
  return QORZvrZNDConversionsServices::ConvertListForZND(features, edges, 0);
}

HRESULT QORMfIntersectionEdge::GetInfoInit(int& firstTouch, int& secondTouch) {
  firstTouch = 0;
  secondTouch = 0;
  const auto access = Access();
  if (!access) return NoAccess("GetInfoInit");
  const std::int64_t info = access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(access));
  // An information word ending in 32 gives 2 for the first touch and 3 for the second.
  firstTouch = Digit(info, 1);
  secondTouch = Digit(info, 10);
  return S_OK;
}

// Once the access is found, exactly six entries are appended, one per slot, with an empty location
// where the slot has none. A caller can thus rely on the position of an entry.
HRESULT QORMfIntersectionEdge::GetLocationsInit(QORListValQORBrpLocation_var& locations) {
  const auto access = Access();
  if (!access) return NoAccess("GetLocationsInit");
  const std::int64_t info = access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(access));
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit(access);
  const int stored = key ? access->GetListSize(key) : 0;
  // With nothing stored the flags are not consulted, and all six slots are empty.
  if (stored == 0) {
    for (int slot = 0; slot < kLocationSlots; ++slot) locations.Append(QORBrpLocation_var());
    return S_OK;
  }
  int count = 0;
  long position = kFirstLocationFlag;
  for (int slot = 0; slot < kLocationSlots; ++slot, position *= 10) {
    // The stored list is compact, so the flags tell which slots its entries belong to. With 10100,
    // slots 0 and 2 are flagged and receive the first and second stored locations. A digit other
    // than 1 leaves the slot empty.
    if (Digit(info, position) != 1) {
      locations.Append(QORBrpLocation_var());
      continue;
    }
    ++count;
    if (count > stored) {
      // More flags than stored locations: the list reads short, as the stored data allow.
      QORSysBftier(count, "QORMfIntersectionEdge::GetLocationsInit ayayay", 0);
      locations.Append(QORBrpLocation_var());
      continue;
    }
    // The index is the count of flagged slots so far, not the slot number. The root object lives
    // only for this pass of the loop; what the list keeps is the location taken from it.
    const std::unique_ptr<QORBrpLocationRoot> root = QORBrpLocationFromFeature(access->GetSpecObject(key, count));
    locations.Append(root ? QORBrpLocation_var(root->GetRoot()) : QORBrpLocation_var());
  }
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetFeatureResInit(unsigned& featureNumber) {
  featureNumber = 0;
  const auto access = Access();
  if (!access) return NoAccess("GetFeatureResInit");
  const QORISpecObject_var feature =
      access->GetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeFeatureResInit(access));
  // Without a stored feature the number stays 0 and the status is still S_OK.
  if (feature) featureNumber = QORMfBRepServices::GetDiezele(feature);
  return S_OK;
}

// ---- The kind, read from the type -------------------------------------------------------------------------

HRESULT QORMfIntersectionEdge::IsContinueC1(int& c1) {
  int type = 0;
  const HRESULT status = GetIntersectionEdgeType(type);
  // A failed type reading also gives 0, so the answer means something only when the status is a
  // success. The next three methods follow the same rule.
  c1 = SUCCEEDED(status) && QORMfIntersectEdgeServices::IsThisIEContinueC1(type) ? 1 : 0;
  return status;
}

HRESULT QORMfIntersectionEdge::IsNotSemantic(int& notSemantic) {
  int type = 0;
  const HRESULT status = GetIntersectionEdgeType(type);
  // The result is negated: 0 stands for a semantic edge, but also for a type that could not be
  // read.
  notSemantic = SUCCEEDED(status) && !QORMfIntersectEdgeServices::IsThisIESemantic(type, 0) ? 1 : 0;
  return status;
}

HRESULT QORMfIntersectionEdge::IsNotPropagated(int& notPropagated) {
  int type = 0;
  const HRESULT status = GetIntersectionEdgeType(type);
  notPropagated = SUCCEEDED(status) && QORMfIntersectEdgeServices::IsThisIENotPropagated(type) ? 1 : 0;
  return status;
}

HRESULT QORMfIntersectionEdge::GetFunctionalKind(int& kind) {
  int type = 0;
  const HRESULT status = GetIntersectionEdgeType(type);
  kind = 0;
  // The two functional types give 1 and 2; every other type gives 0 with a successful status.
  if (SUCCEEDED(status)) kind = type == TgtFunctionalFEdge ? 1 : type == TgtFunctionalREdge ? 2 : 0;
  return status;
}

// ---- Readers of the definition that the resolution needs ------------------------------------------------

HRESULT QORMfIntersectionEdge::GetSecondOperands(QORListValQORISpecObject_var& operands) {
  const auto access = Access();
  if (!access) return E_FAIL;
  for (const auto& feature : ListOf(access, QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand(access)))
    operands.Append(feature);
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetSecondOperands(QORListValQORIZviMechanicalFeature_var& operands) {
  QORListValQORISpecObject_var features;
  if (FAILED(GetSecondOperands(features))) return E_FAIL;
  // A null operand, or one that does not answer the interface, still takes its place in the list,
  // so positions match those of the stored operands.
  for (const auto& feature : features)
    operands.Append(feature ? As<QORIZviMechanicalFeature>(feature) : QORIZviMechanicalFeature_var());
  return S_OK;
}

HRESULT QORMfIntersectionEdge::GetTangentPropagationMode(unsigned& mode) {
  if (!Access()) return NoAccess("GetTangentPropagationMode");
  const int stored = Digit(ReadResolutionWord(), kTangentPosition);
  // The digit must be 0 or 1. Anything else fails and leaves the caller's mode unchanged; a word
  // of 100002 gives 1.
  if (stored < 0 || stored > 1) {
    QORSysBftier(stored, "QORMfIntersectionEdge::GetTangentPropagationMode bad type", 0);
    return E_FAIL;
  }
  mode = static_cast<unsigned>(stored);
  return S_OK;
}
