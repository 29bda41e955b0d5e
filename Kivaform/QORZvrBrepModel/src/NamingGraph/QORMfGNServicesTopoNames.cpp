// Topological names: where the cells that a B-rep feature's label names through datum features lie in
// those datums' results, and the names written back into the label from there. A datum's result keeps no
// history, so its cells are found again by position: the body among the datum's bodies, then the child at
// each level of the kernel's walk down from the body, each position recorded with the count it was taken
// among, so that a path whose counts no longer hold is not followed.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORGeometryChildren.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Naming/QORBrpLocationRoot.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

/// The label attribute keys, kept from one call to the next.
QORISpecAttrKey_var labelKey;
QORISpecAttrKey_var specListKey;

/// Makes the keys ready for the feature's attributes: fetched again when the label key is not the
/// feature's.
void PrepareKeys(const QORISpecAttrAccess_var& access) {
  if (labelKey && QORSpecIsValidKey(access.Get(), labelKey)) return;
  labelKey = access->GetAttrKey("_Label");
  specListKey = access->GetAttrKey("_SpecList");
}

/// The features of the label's "_SpecList", by position.
QORListValQORISpecObject_var ReadSpecList(const QORISpecAttrAccess_var& access) {
  QORListValQORISpecObject_var specs;
  const int size = specListKey ? access->GetListSize(specListKey) : 0;
  for (int position = 1; position <= size; ++position) specs.Append(access->GetSpecObject(specListKey, position));
  return specs;
}

/// The location tree of the feature's label with its spec list; false when the feature has no tree.
bool ReadLabel(QORISpecObject* feature, std::unique_ptr<QORBrpLocationRoot>& root,
               QORListValQORISpecObject_var& specs) {
  const QORISpecObject_var held(feature);
  root = QORBrpLocationFromFeature(held);
  if (!root || !root->GetRoot()) return false;
  const auto access = As<QORISpecAttrAccess>(held);
  if (!access) return false;
  PrepareKeys(access);
  specs = ReadSpecList(access);
  return true;
}

/// The children of a location to visit: its parents or its identifiers.
int ChildCount(const QORBrpLocation& location) {
  return location.IsAModification() ? location.GetNbParents() : location.GetNbIdentifiers();
}
QORBrpLocation* Child(const QORBrpLocation& location, int position) {
  return location.IsAModification() ? location.GetParent(position) : location.GetIdentifier(position);
}

/// The kernel bodies of the feature's result.
std::unique_ptr<QORListValQORBaseUnknown_var> BodiesOf(QORISpecObject* feature) {
  return feature->GetImplementationValue("QORBody");
}

/// The identity of an object, the object that its handles compare by.
const QORBaseUnknown* IdentityOf(const QORBaseUnknown* object) { return object ? object->Identity() : nullptr; }

/// Runs a step that may meet a host error: such an error is flushed and fails the step.
template <class Step>
HRESULT FlushingHostErrors(Step step) {
  try {
    return step();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return E_FAIL;
  }
}

}  // namespace

HRESULT QORMfGNServices::GetTopoName(QORISpecObject* feature, QORRawCollint& name) {
  std::unique_ptr<QORBrpLocationRoot> root;
  QORListValQORISpecObject_var specs;
  if (!ReadLabel(feature, root, specs)) {
    name.RemoveAll();
    return E_FAIL;
  }
  int count = 0;
  const HRESULT status = GetGNFixPathRecursif(root->GetRoot(), name, count, specs);
  root->Erase();
  if (FAILED(status)) {
    name.RemoveAll();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORMfGNServices::GetGNFixPathRecursif(QORBrpLocation* location, QORRawCollint& name, int& count,
                                              const QORListValQORISpecObject_var& specs) {
  if (!location) return E_FAIL;
  const int position = location->GetIndex();
  location->SetIndex(-1);
  if (position > specs.Size()) return E_FAIL;
  if (position < 0) return S_OK;
  if (position > 0) {
    QORRawCollint path;
    if (FAILED(GetGNFixPath(location, specs[position], path))) return E_FAIL;
    if (!path.IsEmpty()) {
      name.Append(-position);
      for (const int entry : path) name.Append(entry);
      count += path.Size() + 1;
    }
  }
  for (int child = 1; child <= ChildCount(*location); ++child)
    if (FAILED(GetGNFixPathRecursif(Child(*location, child), name, count, specs))) return E_FAIL;
  return S_OK;
}

HRESULT QORMfGNServices::GetGNFixPath(QORBrpLocation* location, QORISpecObject_var feature, QORRawCollint& path) {
  return FlushingHostErrors([&]() -> HRESULT {
    path.RemoveAll();
    if (!location || !feature) return E_FAIL;
    QORBrpScope* scope = GetScope(feature, nullptr, 0);
    if (!scope) return E_FAIL;
    const auto behavior = As<QORIMf3DBehavior>(feature);
    if (!behavior || FAILED(behavior->IsADatum())) return S_OK;
    // The datum's node of that name: the last one, when several carry it.
    const _SEQUENCE_octet locationName = location->GetName();
    const QORBrpObject* named = nullptr;
    for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position) {
      const QORBrpObject* node = scope->GetNode(position, QORBrpScope::Cells);
      if (node && node->CompareName(locationName)) named = node;
    }
    if (!named || named->GetAssociatedObjects().Size() != 1) return E_FAIL;
    return GetGNFixPathForGeomEle(feature.Get(), named->GetAssociatedObjects()[1].Get(), path);
  });
}

HRESULT QORMfGNServices::GetGNFixPathForGeomEle(QORISpecObject* datum, QORBaseUnknown* object, QORRawCollint& path) {
  path.RemoveAll();
  if (!datum || !object || !IdentityOf(object)) return E_FAIL;
  const std::unique_ptr<QORListValQORBaseUnknown_var> bodies = BodiesOf(datum);
  if (!bodies || bodies->IsEmpty()) return E_FAIL;
  const int count = bodies->Size();
  path.Append(0);
  path.Append(count);
  for (int body = 1; body <= count; ++body) {
    const auto kernelObject = As<QORGeometry>((*bodies)[body]);
    if (!kernelObject) continue;
    path[1] = body;
    if (GetGNFixPathForGeomEle(kernelObject, object, path)) return S_OK;
  }
  path.RemoveAll();
  return E_FAIL;
}

unsigned char QORMfGNServices::GetGNFixPathForGeomEle(QORGeometry_var kernelObject, QORBaseUnknown* object,
                                                      QORRawCollint& path) {
  if (!kernelObject || !object) return 0;
  if (IdentityOf(kernelObject.Get()) == IdentityOf(object)) return 1;
  const QORListPtrQORGeometry children = QORGeometryChildren::List(kernelObject.Get());
  const int count = children.Size();
  path.Append(0);
  path.Append(count);
  const int entry = path.Size() - 1;
  for (int child = 1; child <= count; ++child) {
    path[entry] = child;
    if (GetGNFixPathForGeomEle(QORGeometry_var(children[child]), object, path)) return 1;
  }
  path.RemovePosition(path.Size());
  path.RemovePosition(path.Size());
  return 0;
}

HRESULT QORMfGNServices::FixLocLabelFromTopoName(QORISpecObject* feature, const QORRawCollint& name,
                                                 QORIContainer_var container) {
  if (name.IsEmpty()) return S_OK;
  std::unique_ptr<QORBrpLocationRoot> root;
  QORListValQORISpecObject_var specs;
  if (!ReadLabel(feature, root, specs)) return E_FAIL;
  int position = 1;
  if (FAILED(FixLocLabelFromTopoNameRecursif(root->GetRoot(), name, specs, position))) return E_FAIL;
  QORString text;
  QORListValQORBaseUnknown_var objects;
  const HRESULT written = root->GetRoot()->GetString(text, objects, container.Get());
  root->Erase();
  if (FAILED(written) || text.GetLengthInChar() == 0) return E_FAIL;
  const std::string octets = text.Str();
  const auto access = As<QORISpecAttrAccess>(QORISpecObject_var(feature));
  access->UnsetAttributeValue(labelKey);
  access->SetOctets(labelKey, QOROctets(octets.begin(), octets.end()));
  return S_OK;
}

HRESULT QORMfGNServices::FixLocLabelFromTopoNameRecursif(QORBrpLocation* location, const QORRawCollint& name,
                                                         const QORListValQORISpecObject_var& specs, int& position) {
  if (position < 0) return E_FAIL;
  if (position > name.Size()) return S_OK;
  if (!location) return E_FAIL;
  const int index = location->GetIndex();
  location->SetIndex(-1);
  if (index > specs.Size()) return E_FAIL;
  if (index < 0) return S_OK;
  if (index > 0) {
    const int value = name[position];
    if (value >= 1) return E_FAIL;
    if (-value == index) {
      if (++position > name.Size()) return E_FAIL;
      QORRawCollint path;
      while (position <= name.Size() && name[position] > 0) path.Append(name[position++]);
      if (FAILED(FixGNPathForGeomEle(location, specs[index], path))) return E_FAIL;
    }
  }
  for (int child = 1; child <= ChildCount(*location); ++child)
    if (FAILED(FixLocLabelFromTopoNameRecursif(Child(*location, child), name, specs, position))) return E_FAIL;
  return S_OK;
}

HRESULT QORMfGNServices::FixGNPathForGeomEle(QORBrpLocation* location, QORISpecObject_var feature,
                                             const QORRawCollint& path) {
  return FlushingHostErrors([&]() -> HRESULT {
    if (!location) return E_FAIL;
    if (path.IsEmpty()) return S_OK;
    if (!feature) return E_FAIL;
    QORBrpScope* scope = GetScope(feature, nullptr, 0);
    if (!scope) return E_FAIL;
    const auto cell = As<QORCell>(DecodeGNFixPathForGeomEle(feature.Get(), path));
    if (!cell) return E_FAIL;
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(cell, nodes);
    nodes.RemoveNulls();
    if (nodes.Size() != 1) return E_FAIL;
    const std::string key = nodes[1]->GetNamingKey();
    location->SetName(_SEQUENCE_octet(key.begin(), key.end()));
    return S_OK;
  });
}

QORBaseUnknown_var QORMfGNServices::DecodeGNFixPathForGeomEle(QORISpecObject* datum, const QORRawCollint& path) {
  if (!datum || path.Size() < 2) return {};
  const std::unique_ptr<QORListValQORBaseUnknown_var> bodies = BodiesOf(datum);
  if (!bodies || bodies->IsEmpty()) return {};
  const int count = bodies->Size();
  const int body = path[1];
  if (path[2] != count || body < 1 || body > count) return {};
  return DecodeGNFixPathForGeomEle(As<QORGeometry>((*bodies)[body]), path, 3);
}

QORBaseUnknown_var QORMfGNServices::DecodeGNFixPathForGeomEle(QORGeometry_var kernelObject, const QORRawCollint& path,
                                                              int position) {
  if (!kernelObject) return {};
  if (position >= path.Size()) return kernelObject;
  const int child = path[position];
  const int count = path[position + 1];
  if (child < 1) return {};
  const QORListPtrQORGeometry children = QORGeometryChildren::List(kernelObject.Get());
  if (child > children.Size() || count != children.Size()) return {};
  return DecodeGNFixPathForGeomEle(QORGeometry_var(children[child]), path, position + 2);
}
