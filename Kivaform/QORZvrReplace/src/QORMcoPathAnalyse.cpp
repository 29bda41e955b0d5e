// The paths of the visualization tree the replace engine works with: paths made from elements, merged, cut or
// grafted, their leaf, their name for traces, and their searches.

#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"

#include "Host/Features/QORIAlias.h"
#include "Host/Frame/QORRecord.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORIPathAccess.h"

namespace {

/// Adds above the top of `path` the objects that `context` holds above the object it shares with it.
bool GraftUnder(QORPathElement& path, const QORPathElement& context) {
  // The search and the climb move the position in the path, so they run on a clone of the context.
  const QORPathElement_var walk = context.Clone();
  const QORBaseUnknown_var top = path.GetTop();
  // FindElement leaves the walk on the shared object, so the climb starts just above it. With path
  // B\C and context Root\A\B\D, A and then Root are added, which gives Root\A\B\C. If the top is
  // not in the context, the path stays unchanged.
  if (!top || !walk->FindElement(top.Get())) return false;
  while (const QORBaseUnknown_var above = walk->NextFatherElement()) path.AddFatherElement(above.Get());
  return true;
}

constexpr const wchar_t* kSeparator = L"\\";
constexpr const wchar_t* kCut = L"...\\";

/// While a session recorded by older software is replayed, paths are named as that software named them:
/// a separator after every alias, and a cut marker where the depth stops the name.
bool NamesTheOldWay() {
  const QORRecord* record = QORRecord::GetMain();
  return record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") <= 1;
}

QORUnicodeString AliasOf(const QORBaseUnknown_var& object, bool& found) {
  const auto alias = As<QORIAlias>(object);
  // Lets the caller tell an object without alias interface from one whose alias is empty.
  found = static_cast<bool>(alias);
  return alias ? alias->GetAlias() : QORUnicodeString();
}

}  // namespace

// A null path becomes an empty one, so callers can build the analysis without testing their path
// first.
QORMcoPathAnalyse::QORMcoPathAnalyse(const QORPathElement* path) : QORPathElement(path ? *path : QORPathElement()) {}

HRESULT QORMcoPathAnalyse::CreateMergedPath(const QORPathElement* path, const QORPathElement* context,
                                            QORPathElement_var& merged) {
  if (!path || !context) return E_INVALIDARG;
  const QORPathElement_var copy = path->Clone();
  // The graft works on a copy, and `merged` is assigned only on success: on failure it keeps its
  // earlier value.
  if (!GraftUnder(*copy, *context)) return E_FAIL;
  merged = copy;
  return S_OK;
}

HRESULT QORMcoPathAnalyse::FromElemToPath(const QORBaseUnknown* element, const QORPathElement* context,
                                          QORPathElement_var& path) {
  path = nullptr;
  if (!element) return E_INVALIDARG;
  QORBaseUnknown* implementation = const_cast<QORBaseUnknown*>(element)->GetImpl(0);
  // The builder's status is not read: a path still null afterwards is what starts the fallback.
  // The builder receives the context itself, so its path is not grafted below.
  if (const auto builder = As<QORIBuildPath>(implementation)) builder->BuildPath(context, path);
  if (!path) {
    if (const auto access = As<QORIPathAccess>(implementation))
      path = access->GetPathElement();
    else
      path = QORMake<QORPathElement>(implementation);
    if (!path) return E_FAIL;
    // The result is ignored on purpose of the outcome: an element whose path shares nothing with
    // the context keeps its ungrafted path, with S_OK.
    if (context) GraftUnder(*path, *context);
  }
  return S_OK;
}

HRESULT QORMcoPathAnalyse::FromListToPathList(const QORListValQORBaseUnknown_var& elements,
                                              const QORPathElement* context, QORListValQORBaseUnknown_var& paths) {
  // `elements` and `paths` must be two different lists, since this clears the output before the
  // input is read.
  paths.RemoveAll();
  for (const QORBaseUnknown_var& element : elements) {
    QORPathElement_var path;
    if (element) FromElemToPath(element.Get(), context, path);
    // A null or failed element still appends a null path, so that paths[3] always belongs to
    // elements[3].
    paths.Append(path);
  }
  return S_OK;
}

HRESULT QORMcoPathAnalyse::GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath) const {
  subPath = Clone();
  if (!subPath) return E_OUTOFMEMORY;
  subPath->InitToLeafElement();
  QORBaseUnknown_var current = subPath->NextFatherElement();
  while (current) {
    QORBaseUnknown_var match;
    if (SameObject(current.Get(), element)) {
      match = current;
    } else {
      // The element may hang beside the path instead of on it, so the brothers of each object are
      // tried as well, from the last to the first.
      const QORListValQORBaseUnknown_var brothers = subPath->BrotherList(current.Get());
      for (int index = brothers.Size(); index >= 1 && !match; --index)
        if (SameObject(brothers[index].Get(), element)) match = ImplementationOf(brothers[index]);
    }
    if (match) {
      // Everything below `current` is already gone, so the match becomes the new leaf. In
      // Root\A\B, looking for A gives Root\A, and looking for C, a brother of B, gives Root\A\C.
      subPath->RemoveElement(current.Get());
      subPath->AddChildElement(match.Get());
      return S_OK;
    }
    // The father is read before the removal, while `current` still marks the place in the path.
    const QORBaseUnknown_var next = subPath->NextFatherElement();
    subPath->RemoveElement(current.Get());
    current = next;
  }
  subPath = nullptr;
  return E_FAIL;
}

QORBaseUnknown_var QORMcoPathAnalyse::Leaf() const { return GetLeaf(); }

HRESULT QORMcoPathAnalyse::LeafName(QORUnicodeString& name) const {
  bool found = false;
  const QORUnicodeString alias = AliasOf(Leaf(), found);
  // Without alias the caller's name stays untouched, and the status is S_OK all the same.
  if (found) name = alias;
  return S_OK;
}

HRESULT QORMcoPathAnalyse::PathName(QORUnicodeString& name, int depth) const {
  const bool oldWay = NamesTheOldWay();
  const QORPathElement_var walk = Clone();
  walk->InitToLeafElement();
  int counted = 0;
  for (QORBaseUnknown_var object = walk->NextLeftElement(); object && (depth < 0 || counted <= depth);
       object = walk->NextLeftElement(), ++counted) {
    if (counted == depth) {
      if (oldWay) name = QORUnicodeString(kCut) + name;
      continue;
    }
    bool found = false;
    const QORUnicodeString alias = AliasOf(object, found);
    // An object without alias adds nothing to the name but still uses up one step of the depth.
    if (!found) continue;
    const bool separated = oldWay || counted > 0;
    name = (separated ? alias + QORUnicodeString(kSeparator) : alias) + name;
  }
  return S_OK;
}

QORUnicodeString QORMcoPathAnalyse::PathName(const QORBaseUnknown_var& object, int depth) {
  QORUnicodeString name;
  const auto access = As<QORIPathAccess>(object);
  if (const QORPathElement_var path = access ? access->GetPathElement() : QORPathElement_var())
    QORMcoPathAnalyse(path.Get()).PathName(name, depth);
  return name;
}

HRESULT QORMcoPathAnalyse::Dump() const { return S_OK; }

QORBaseUnknown_var QORMcoPathAnalyse::SearchA(const char* typeName) const {
  if (!typeName) return {};
  // The search runs from the last position to the first, so of several objects of the type the one
  // with the highest position is returned.
  for (int position = GetSize(); position >= 1; --position) {
    const QORBaseUnknown_var object = GetElement(position);
    // The class name must match exactly: an object of a derived type is not found.
    if (object && ImplementationClass(object) == typeName) return object;
  }
  return {};
}
