// The applicative attributes of a persistent sub-element, answered on the accesses of faces, edges and
// vertices through the attribute services and the B-rep feature manager.

#include "Kivaform/QORZvrBrepAttributes/QORZvrPersistentSubElementAdapter.h"

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeFeatures.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Reads and writes named attributes of a sub-element by way of a manager that each operation
// builds anew and points at this object's own B-rep access. Writers obtain a B-rep feature and
// hand it the names and values, or valuate a stored parameter in place. Readers ask the manager
// for the holder of one name or for all attributes, while the direct readers point it in turn at
// each descendant found in a feature's result. The searches share one cache, emptied before a read
// and after a write that returned S_OK. Output lists and handles must come in null, and a failing
// read leaves the lists null.
QOR_REGISTER(QORZvrPersistentSubElementAdapter)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORRSurImpl", "QORWireREdgeImpl", "QORBorderREdgeImpl", "QORBorderFVertexImpl")
    .Answers<QORIPersistentSubElement>();

namespace {

constexpr QORTrail kNamesTrail{"QORZvrPersistentSubElementAdapter::GetListAttributesName"};
constexpr QORTrail kAttributesTrail{"QORZvrPersistentSubElementAdapter::GetAttributes"};

/// The configuration of the attribute manager, and the kind of B-rep feature it looks for.
constexpr int kAttributeConfiguration = 1;
constexpr int kAttributeFeature = 0;
/// The report type under which descendants in a result are followed.
constexpr int kFollowedReport = 1;
/// Modes of the manager's holder search.
constexpr int kHolderFeature = 0;
constexpr int kHolderParameter = 1;

/// Runs the work, flushing an error of the host's class; false when one was caught.
template <class Work>
bool Flushing(Work&& work) {
  // An early return inside the work ends only the lambda and still counts as true, so callers
  // learn of such an exit from the variables they captured, not from this answer. Exceptions of
  // other classes pass through.
  try {
    work();
    return true;
  } catch (const QORThrown& error) {
    error.Flush();
    return false;
  }
}

}  // namespace

// The cache object lives as long as the adapter, so the other methods use it without a null check.
QORZvrPersistentSubElementAdapter::QORZvrPersistentSubElementAdapter()
    : cache_(std::make_unique<QORZvrNodesAndFeatureList>()) {}

// Defaulted here, where the included header gives the cache's type in full, as unique_ptr needs in
// order to delete it.
QORZvrPersistentSubElementAdapter::~QORZvrPersistentSubElementAdapter() = default;

// Empties the cache but keeps the object, so the pointer handed to the manager's searches stays
// valid.
void QORZvrPersistentSubElementAdapter::ResetCache() {
  if (cache_->Size() > 0) cache_->Clear();
}

QORIBRepAccess_var QORZvrPersistentSubElementAdapter::Access() { return As<QORIBRepAccess>(this); }

HRESULT QORZvrPersistentSubElementAdapter::MakeManager(QORIZviFtrBRepManagerForZVD_var& manager) {
  const QORIBRepAccess_var access = Access();
  if (!access) return E_FAIL;
  // A success code with a null manager counts as a failure too, so callers may dereference the
  // manager after testing the HRESULT alone.
  if (FAILED(QORZvrMakeAttributeManager(QORBaseUnknown_var(access->GetFeature()), kAttributeConfiguration, manager)) ||
      !manager)
    return E_FAIL;
  // This is only the starting point: the direct readers replace this access with one descendant
  // after another.
  manager->SetBRepAccess(QORBaseUnknown_var(access));
  return S_OK;
}

// Writing

HRESULT QORZvrPersistentSubElementAdapter::WriteAttributes(const QORListValQORUnicodeString& names,
                                                           const QORListValQORBaseUnknown_var& values,
                                                           QORISpecObject_var& brep) {
  // The B-rep feature is both input and output: one passed in is written to as it is, and a null
  // one is looked up or created first and handed back to the caller.
  const QORIBRepAccess_var access = Access();
  if (!access) return E_INVALIDARG;
  HRESULT result = E_FAIL;
  Flushing([&] {
    if (brep) return;
    QORIZviFtrBRepManagerForZVD_var manager;
    if (FAILED(MakeManager(manager))) return;
    QORZvrVisPropOwner owner;
    result = manager->GetFeatureForVisProperties(owner, kAttributeConfiguration, 0);
    // The owner must be resolved first, because the B-rep feature is found or created under it.
    if (SUCCEEDED(result)) manager->GetOrCreateBRepFeature(owner, brep, kAttributeFeature);
  });
  if (!brep) return result;
  // The service is given the addresses of these copies, so the caller's lists keep their contents
  // whatever it does to them.
  QORListValQORUnicodeString writtenNames = names;
  QORListValQORBaseUnknown_var writtenValues = values;
  return QORZvrBRepAttributeServices::ModifyOrCreateAttributes(brep, &writtenNames, &writtenValues, access);
}

HRESULT QORZvrPersistentSubElementAdapter::AddAttribute(const QORUnicodeString& name, const QORIKnqParm_var& value) {
  QORISpecObject_var brep;
  const HRESULT result = WriteAttributes({name}, {value}, brep);
  if (result == S_OK) ResetCache();
  return result;
}

HRESULT QORZvrPersistentSubElementAdapter::SetAttributes(const QORListValQORUnicodeString* names,
                                                         const QORListValQORBaseUnknown_var* values) {
  // Names and values are paired by position, so lists of different lengths are refused before
  // anything is written.
  if (!names || !values || names->IsEmpty() || names->Size() != values->Size()) return E_INVALIDARG;
  QORISpecObject_var brep;
  const HRESULT result = WriteAttributes(*names, *values, brep);
  if (result == S_OK) ResetCache();
  return result;
}

HRESULT QORZvrPersistentSubElementAdapter::SetAttributeValue(const QORUnicodeString& name,
                                                             const QORIKnqParm_var& value) {
  if (!value) return E_INVALIDARG;
  HRESULT result = E_FAIL;
  // Declared outside the lambda because the kind of holder found decides, after the search,
  // whether the value still has to be written.
  QORBaseUnknown_var holder;
  Flushing([&] {
    QORIZviFtrBRepManagerForZVD_var manager;
    if (SUCCEEDED(MakeManager(manager))) holder = manager->FindAttributeHolder(name, kHolderFeature, nullptr, 0);
    // When a feature holds the attribute, its stored parameter is valuated in place and no B-rep
    // feature is created. If the parameter is missing or refuses the value, the result stays
    // E_FAIL.
    if (const auto feature = As<QORISpecObject>(holder)) {
      const QORIKnqParm_var stored = QORKnq_GetParm(As<QORISpecAttrAccess>(feature), name.ConvertToChar().c_str(), 1);
      if (stored && SUCCEEDED(stored->Valuate(value->Value()))) result = S_OK;
    }
  });
  // An attribute inherited from the naming nodes of an import becomes the owner's own.
  if (!As<QORISpecObject>(holder) && As<QORIKnqParm>(holder)) {
    QORISpecObject_var brep;
    result = WriteAttributes({name}, {value}, brep);
  }
  if (result == S_OK) ResetCache();
  return result;
}

// Reading

HRESULT QORZvrPersistentSubElementAdapter::GetAttributeValue(const QORUnicodeString& name, QORIKnqParm_var& value) {
  // The output handle must come in null, so a value the caller already holds is not replaced.
  if (name.IsEmpty() || value) return E_INVALIDARG;
  ResetCache();
  HRESULT result = E_FAIL;
  Flushing([&] {
    QORIZviFtrBRepManagerForZVD_var manager;
    if (FAILED(MakeManager(manager))) return;
    if (const auto parameter = As<QORIKnqParm>(manager->FindAttributeHolder(name, kHolderParameter, cache_.get(), 0))) {
      value = parameter;
      result = S_OK;
    }
  });
  return result;
}

HRESULT QORZvrPersistentSubElementAdapter::GetListAttributesName(std::unique_ptr<QORListValQORUnicodeString>& names) {
  // Each exit gives the trail a different number, which tells the refusals apart.
  if (names) return kNamesTrail.Fail(200, E_INVALIDARG);
  if (!Access()) return kNamesTrail.Fail(300);
  ResetCache();
  QORIZviFtrBRepManagerForZVD_var manager;
  if (FAILED(MakeManager(manager))) return kNamesTrail.Fail(400);
  // The search takes a list for values as well. Only names are wanted here, so this one is dropped
  // on return, and the last argument is 0 where GetAttributes passes 1.
  std::unique_ptr<QORListValQORBaseUnknown_var> unused;
  HRESULT result = E_FAIL;
  if (!Flushing([&] {
        result = QORZvrBRepAttributeServices::FindAllAttributes(manager.Get(), names, unused, cache_.get(), 0);
      }))
    result = E_FAIL;
  // A search that threw or failed may have filled part of the list, so it is dropped and the
  // caller sees null on failure.
  if (FAILED(result)) names.reset();
  return result;
}

HRESULT QORZvrPersistentSubElementAdapter::GetAttributes(std::unique_ptr<QORListValQORUnicodeString>& names,
                                                         std::unique_ptr<QORListValQORBaseUnknown_var>& values) {
  if (names || values) return kAttributesTrail.Fail(300, E_INVALIDARG);
  if (!Access()) return kAttributesTrail.Fail(400);
  QORIZviFtrBRepManagerForZVD_var manager;
  if (FAILED(MakeManager(manager))) return kAttributesTrail.Fail(500);
  ResetCache();
  HRESULT result = E_FAIL;
  if (!Flushing([&] {
        result = QORZvrBRepAttributeServices::FindAllAttributes(manager.Get(), names, values, cache_.get(), 1);
      }))
    result = E_FAIL;
  // Both lists go together, so a failure never hands out names without their values.
  if (FAILED(result)) {
    names.reset();
    values.reset();
  }
  return result;
}

QORList<QORIBRepAccess_var> QORZvrPersistentSubElementAdapter::DescendantsIn(const QORISpecObject_var& resultOut) {
  const QORIBRepAccess_var access = Access();
  return access ? access->UnGroup(resultOut, kFollowedReport) : QORList<QORIBRepAccess_var>();
}

HRESULT QORZvrPersistentSubElementAdapter::GetListOfDirectAttributesName(
    const QORISpecObject_var& feature, std::unique_ptr<QORListValQORUnicodeString>& names) {
  if (names) return E_INVALIDARG;
  // A null feature gives a null result here and is refused by the same test as a feature without
  // one.
  const QORISpecObject_var resultOut = feature ? QORMfProceduralServices::GetFeatResultOut(feature, 0) : nullptr;
  if (!resultOut) return E_INVALIDARG;
  ResetCache();
  const bool read = Flushing([&] {
    const QORList<QORIBRepAccess_var> descendants = DescendantsIn(resultOut);
    QORIZviFtrBRepManagerForZVD_var manager;
    if (descendants.IsEmpty() || FAILED(MakeManager(manager))) return;
    // Descendants are taken from the last to the first, the same order in which DirectValue looks
    // for the values.
    for (int position = descendants.Size(); position >= 1; --position) {
      if (!descendants[position]) continue;
      // Without this the search would still be made for the access set before, not for this
      // descendant.
      manager->SetBRepAccess(QORBaseUnknown_var(descendants[position]));
      QORIMfBRep_var brep;
      if (FAILED(manager->FindBRepFeature(resultOut, brep, kAttributeFeature)) || !brep) continue;
      // Created at the first B-rep feature found, so a null list afterwards means that no
      // descendant had one.
      if (!names) names = std::make_unique<QORListValQORUnicodeString>();
      names->Append(QORZvrListedAttributeNames(As<QORISpecObject>(brep)));
    }
  });
  if (!read) names.reset();
  if (names) names->RemoveDuplicates();
  // Success therefore guarantees at least one name.
  if (!names || names->IsEmpty()) {
    names.reset();
    return E_FAIL;
  }
  return S_OK;
}

QORBaseUnknown_var QORZvrPersistentSubElementAdapter::DirectValue(const QORUnicodeString& name,
                                                                  const QORISpecObject_var& resultOut,
                                                                  QORIZviFtrBRepManagerForZVD& manager) {
  const QORList<QORIBRepAccess_var> descendants = DescendantsIn(resultOut);
  // The first descendant from the end whose holder is a parameter gives the value, and the
  // remaining ones are not asked. The manager is left pointing at the last descendant tried, which
  // does no harm to the next name since each turn sets the access again.
  for (int position = descendants.Size(); position >= 1; --position) {
    if (!descendants[position]) continue;
    manager.SetBRepAccess(QORBaseUnknown_var(descendants[position]));
    const QORBaseUnknown_var holder = manager.FindAttributeHolder(name, kHolderParameter, cache_.get(), 0);
    if (As<QORIKnqParm>(holder)) return holder;
  }
  return QORBaseUnknown_var();
}

HRESULT QORZvrPersistentSubElementAdapter::GetDirectAttributes(const QORISpecObject_var& feature,
                                                               std::unique_ptr<QORListValQORUnicodeString>& names,
                                                               std::unique_ptr<QORListValQORBaseUnknown_var>& values) {
  // Unlike GetAttributes, a refusal here also frees whatever the caller passed in.
  if (names || values) {
    names.reset();
    values.reset();
    return E_INVALIDARG;
  }
  values = std::make_unique<QORListValQORBaseUnknown_var>();
  ResetCache();
  HRESULT result = E_FAIL;
  Flushing([&] {
    result = GetListOfDirectAttributesName(feature, names);
    ResetCache();
    if (FAILED(result)) {
      values.reset();
      return;
    }
    const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(feature, 0);
    QORIZviFtrBRepManagerForZVD_var manager;
    if (!Access() || FAILED(MakeManager(manager))) {
      result = E_FAIL;
      return;
    }
    // A name without a parameter adds nothing, so the values fall short of the names and the test
    // below notices it.
    for (const QORUnicodeString& name : *names)
      if (const QORBaseUnknown_var value = DirectValue(name, resultOut, *manager)) values->Append(value);
  });
  // Values carry no name of their own and match by position. With three names of which the second
  // has no value, two values remain and the second would be read as belonging to the wrong name,
  // so both lists are dropped. The comparison also catches an error thrown midway through the
  // loop, when the result is already S_OK.
  if (names && values && SUCCEEDED(result) && names->Size() == values->Size()) return S_OK;
  names.reset();
  values.reset();
  // A listed name without a readable value leaves nothing to hand out, which is no success.
  return SUCCEEDED(result) ? E_FAIL : result;
}

HRESULT QORZvrPersistentSubElementAdapter::GetVisPropertiesAccess(QORIVisProperties_var& properties) {
  if (properties) return E_INVALIDARG;
  // The adapter's own object is asked for the interface, so nothing new is created, and a null
  // answer becomes E_NOINTERFACE.
  properties = As<QORIVisProperties>(this);
  return properties ? S_OK : E_NOINTERFACE;
}

void QORZvrPersistentSubElementAdapter::Dump(int) {
  std::unique_ptr<QORListValQORUnicodeString> names;
  std::unique_ptr<QORListValQORBaseUnknown_var> values;
  if (FAILED(GetAttributes(names, values))) return;
  QORMfTrace& out = QORMfTrace::trace;
  for (int position = 1; position <= names->Size(); ++position) {
    // Positions start at 1. If there are fewer values than names, the missing ones become null
    // handles and print the error line instead of being read past the end.
    const QORBaseUnknown_var value = position <= values->Size() ? (*values)[position] : QORBaseUnknown_var();
    if (As<QORIKnqParm>(value)) {
      out << position << " ";
      QORZvrBrepDump::DumpKNQ((*names)[position].ConvertToChar().c_str(), value);
    } else {
      out << position << " " << (*names)[position] << " ERROR CANNOT GET VALUE" << QORMfTraceManip::endl;
    }
  }
}
