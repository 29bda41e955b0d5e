// What the feature modeler asks, by name, of the B-rep features it has just made available in a container: the
// building of their delegates and the walk of the descriptions of the elements they select.

#include "Kivaform/QORZvrBrepModel/QORZvrInitBrepFtrBehaviours.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Delegation/QORIZviDelegateAccess.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Runtime/QORMetaClass.h"

// The descriptions of the element that a B-rep feature selects: features that point at its supports and limits.
QOR_DECLARE_LATE_TYPES(BrpObjects, {"BrpRsur", "QORSpecObject"}, {"BrpBRedge", "QORSpecObject"},
                       {"BrpWire", "QORSpecObject"}, {"BrpIRedge", "QORSpecObject"}, {"BrpVertex", "QORSpecObject"});

namespace {

bool SpecListAsArray() {
  static const bool set = QORGetEnvValue("SPECLIST_AS_ARRAY_ON", nullptr) == 0;
  return set;
}

/// The attribute keys of one kind of element description, looked up again for an object of another catalog.
struct BrpKeys {
  const char* names[4] = {};
  QORISpecAttrKey_var keys[4];

  /// The keys of the object: those kept when the first is valid for it, else looked up on it.
  void Fetch(const QORISpecAttrAccess_var& access) {
    if (keys[0] && QORSpecIsValidKey(access.Get(), keys[0])) return;
    for (int index = 0; index < 4; ++index) keys[index] = names[index] ? access->GetAttrKey(names[index]) : nullptr;
  }
};

/// The "_SpecList" key of each kind of step, kept as the description keys are.
struct SpecListKey {
  QORISpecAttrKey_var key;

  const QORISpecAttrKey_var& Fetch(const QORISpecAttrAccess_var& access) {
    if (!key || !QORSpecIsValidKey(access.Get(), key)) key = access->GetAttrKey("_SpecList");
    return key;
  }
};

/// Array mode on an object: its "_SpecList", when it has one, is kept as an array.
HRESULT ArrayModeOn(const QORISpecObject_var& object, SpecListKey& specList) {
  const auto access = As<QORISpecAttrAccess>(object);
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var& key = specList.Fetch(access);
  if (key && QORSpecIsValidKey(access.Get(), key)) QORSpecSetArrayMode(access.Get(), key);
  return S_OK;
}

HRESULT ArrayModeOnSingle(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, SpecListKey& specList) {
  const QORISpecObject_var value = key ? access->GetSpecObject(key, 0) : QORISpecObject_var();
  return value ? ArrayModeOn(value, specList) : S_OK;
}

HRESULT ArrayModeOnList(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, SpecListKey& specList) {
  const int size = key ? access->GetListSize(key) : 0;
  for (int index = 1; index <= size; ++index) {
    const QORISpecObject_var value = access->GetSpecObject(key, index);
    if (!value) return S_OK;
    if (const HRESULT result = ArrayModeOn(value, specList); FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT WalkBrpObject(const QORISpecObject_var& object);

/// "BrpRsur": its support, then each limit.
HRESULT WalkFace(const QORISpecAttrAccess_var& access) {
  static BrpKeys keys{{"_Support", "_Limits"}, {}};
  static SpecListKey specList;
  keys.Fetch(access);
  if (const HRESULT result = ArrayModeOnSingle(access, keys.keys[0], specList); FAILED(result)) return result;
  return ArrayModeOnList(access, keys.keys[1], specList);
}

/// "BrpBRedge" and "BrpWire": the support, then each begin limit and each end limit.
HRESULT WalkEdge(const QORISpecAttrAccess_var& access, BrpKeys& keys, SpecListKey& specList) {
  keys.Fetch(access);
  if (const HRESULT result = ArrayModeOnSingle(access, keys.keys[0], specList); FAILED(result)) return result;
  if (const HRESULT result = ArrayModeOnList(access, keys.keys[1], specList); FAILED(result)) return result;
  return ArrayModeOnList(access, keys.keys[2], specList);
}

HRESULT WalkBorderEdge(const QORISpecAttrAccess_var& access) {
  static BrpKeys keys{{"_Support", "_BeginLimits", "_EndLimits"}, {}};
  static SpecListKey specList;
  return WalkEdge(access, keys, specList);
}

HRESULT WalkWire(const QORISpecAttrAccess_var& access) {
  static BrpKeys keys{{"_Support", "_BeginLimits", "_EndLimits"}, {}};
  static SpecListKey specList;
  return WalkEdge(access, keys, specList);
}

/// "BrpIRedge": the two supports are descriptions in their own right; then the limits.
HRESULT WalkIntersectionEdge(const QORISpecAttrAccess_var& access) {
  static BrpKeys keys{{"_LeftSupport", "_RightSupport", "_BeginLimits", "_EndLimits"}, {}};
  static SpecListKey specList;
  keys.Fetch(access);
  for (int side = 0; side < 2; ++side) {
    const QORISpecObject_var support = keys.keys[side] ? access->GetSpecObject(keys.keys[side], 0) : nullptr;
    if (const HRESULT result = WalkBrpObject(support); FAILED(result)) return result;
  }
  if (const HRESULT result = ArrayModeOnList(access, keys.keys[2], specList); FAILED(result)) return result;
  return ArrayModeOnList(access, keys.keys[3], specList);
}

/// "BrpVertex": each support, a description in its own right.
HRESULT WalkVertex(const QORISpecAttrAccess_var& access) {
  static BrpKeys keys{{"_Supports"}, {}};
  keys.Fetch(access);
  const int size = keys.keys[0] ? access->GetListSize(keys.keys[0]) : 0;
  for (int index = 1; index <= size; ++index)
    if (const HRESULT result = WalkBrpObject(access->GetSpecObject(keys.keys[0], index)); FAILED(result)) return result;
  return S_OK;
}

HRESULT WalkBrpObject(const QORISpecObject_var& object) {
  if (!object) return S_OK;
  using Walk = HRESULT (*)(const QORISpecAttrAccess_var&);
  static const struct {
    const char* type;
    Walk walk;
  } kWalks[] = {{"BrpRsur", WalkFace},
                {"BrpBRedge", WalkBorderEdge},
                {"BrpWire", WalkWire},
                {"BrpIRedge", WalkIntersectionEdge},
                {"BrpVertex", WalkVertex}};
  const std::string_view type = ImplementationClass(object);
  for (const auto& [name, walk] : kWalks) {
    if (type != name) continue;
    const auto access = As<QORISpecAttrAccess>(object);
    return access ? walk(access) : E_FAIL;
  }
  return S_OK;
}

void WalkDescendantsOf(QORBaseUnknown* object) {
  if (!As<QORIMfBRep>(QORBaseUnknown_var(object))) return;
  const auto descendants = As<QORIDescendants>(QORBaseUnknown_var(object));
  if (!descendants) return;
  // One description's failure leaves the others to walk.
  for (const QORISpecObject_var& descendant : descendants->GetAllChildren("QORBaseUnknown"))
    if (descendant) WalkBrpObject(descendant);
}

/// Whether the object answers the interface, with the status of the query.
template <class Interface>
bool AnswersWithStatus(QORBaseUnknown* object, HRESULT& status) {
  void* answer = nullptr;
  status = object->QueryInterface(Interface::IID(), &answer);
  return SUCCEEDED(status) && QORHandle<Interface>::Adopt(static_cast<Interface*>(answer));
}

}  // namespace

HRESULT QORZvrInitBrepFtrDelegate(const QORIContainer_var& container, const _SEQUENCE_QORBaseUnknown_ptr& objects) {
  HRESULT status = E_FAIL;
  if (!container || objects.empty()) return status;
  for (QORBaseUnknown* object : objects) {
    if (!object) continue;
    if (!AnswersWithStatus<QORIMfBRep>(object, status)) continue;
    void* answer = nullptr;
    status = object->QueryInterface(QORIZviDelegateAccess::IID(), &answer);
    const auto delegate = QORIZviDelegateAccess_var::Adopt(static_cast<QORIZviDelegateAccess*>(answer));
    if (FAILED(status) || !delegate) continue;
    // A contract B-rep feature builds its delegate on this first request; the contract itself is not kept.
    QORIZviContract_var contract;
    status = delegate->GetContract(contract);
  }
  return status;
}

HRESULT QORZvrInitLocFeatBehaviour(const QORIContainer_var& container, const _SEQUENCE_QORBaseUnknown_ptr& objects) {
  if (!SpecListAsArray()) return S_OK;
  if (!container) return E_FAIL;
  for (QORBaseUnknown* object : objects)
    if (object) WalkDescendantsOf(object);
  return S_OK;
}
