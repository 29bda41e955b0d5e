// Path analysis: names along a path, sub-paths, searches, and the building of paths from objects.

#include "Kivaform/QORZvrServices/QORZVPathAnalysis.h"

#include <cstring>

#include "Host/Features/QORIAlias.h"
#include "Host/Runtime/QORSysLog.h"
#include "Host/Visualization/QORIPathAccess.h"

namespace {

constexpr const wchar_t* kSeparator = L"\\";
constexpr const char* kCopyCheck = "ExpressionCheck:oPath";

/// The name an element shows, when it answers the alias interface.
bool ShownName(QORBaseUnknown* element, QORUnicodeString& name) {
  const auto alias = As<QORIAlias>(element);
  if (!alias) return false;
  name = alias->GetAlias();
  return true;
}

/// "IsA" and the class name of the element's implementation, when it has one.
bool ClassName(QORBaseUnknown* element, QORUnicodeString& name) {
  QORBaseUnknown* implementation = element ? element->GetImpl(0) : nullptr;
  if (!implementation) return false;
  name = QORUnicodeString(L"IsA") + QORUnicodeString(implementation->IsA());
  return true;
}

/// A copy of a path that the caller will own, told to the host when it cannot be made.
HRESULT CopyOf(const QORPathElement& path, QORPathElement_var& copy) {
  copy = path.Clone();
  if (copy) return S_OK;
  QORSysCheckFailure(kCopyCheck);
  return E_OUTOFMEMORY;
}

/// Adds to `path`, as fathers, the elements of `context` above the top of `path`. False when that top is not
/// in the context.
bool CompleteFromContext(QORPathElement& path, const QORPathElement& context) {
  const QORBaseUnknown_var top = path.GetTop();
  QORPathElement_var walk = context.Clone();
  if (!top || !walk || !walk->FindElement(top.Get())) return false;
  while (const QORBaseUnknown_var father = walk->NextFatherElement()) path.AddFatherElement(father.Get(), nullptr);
  return true;
}

/// The path the element knows of itself, or a path of the element alone.
QORPathElement_var OwnPath(QORBaseUnknown* element, const QORPathElement* context) {
  QORPathElement_var path;
  if (const auto builder = As<QORIBuildPath>(element)) builder->BuildPath(context, path);
  if (path) return path;
  if (const auto access = As<QORIPathAccess>(element)) return access->GetPathElement();
  return QORMake<QORPathElement>(element->GetImpl(0));
}

HRESULT BuildPath(QORBaseUnknown* element, const QORPathElement* context, QORPathElement_var& path) {
  path = nullptr;
  if (!element) return E_INVALIDARG;
  path = OwnPath(element, context);
  if (!path) return E_FAIL;
  if (context && !CompleteFromContext(*path, *context)) {
    path = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

/// Where the element stands on the path: the path's own element, or the brother that is the element.
QORBaseUnknown_var MatchOn(const QORPathElement& path, const QORBaseUnknown_var& onPath,
                           const QORBaseUnknown* element) {
  if (onPath->Identity() == element->Identity()) return onPath;
  const QORListValQORBaseUnknown_var brothers = path.BrotherList(onPath.Get());
  for (int position = brothers.Size(); position >= 1; --position)
    if (brothers[position] && brothers[position]->Identity() == element->Identity())
      return QORBaseUnknown_var(brothers[position]->Identity());
  return {};
}

}  // namespace

QORZVPathAnalysis::QORZVPathAnalysis(const QORPathElement* path)
    : path_(path ? path->Clone() : QORMake<QORPathElement>()) {
  if (!path_) path_ = QORMake<QORPathElement>();
}

QORZVPathAnalysis::~QORZVPathAnalysis() = default;

HRESULT QORZVPathAnalysis::GetLeaf(QORBaseUnknown_var& leaf) {
  leaf = path_->GetLeaf();
  return S_OK;
}

HRESULT QORZVPathAnalysis::LeafName(QORUnicodeString& name) {
  const QORBaseUnknown_var leaf = path_->GetLeaf();
  if (ShownName(leaf.Get(), name)) return S_OK;
  ClassName(leaf.Get(), name);
  return E_FAIL;
}

HRESULT QORZVPathAnalysis::PathName(QORUnicodeString& name, int depth) {
  name = QORUnicodeString();
  path_->InitToLeafElement();
  int index = 0;
  for (QORBaseUnknown_var element = path_->NextLeftElement(); element; element = path_->NextLeftElement(), ++index) {
    if (depth >= 0 && index >= depth) break;
    QORUnicodeString part;
    if (ShownName(element.Get(), part))
      name = index == 0 ? part : part + QORUnicodeString(kSeparator) + name;
    else if (ClassName(element.Get(), part))
      // A class name is followed by the separator even at the leaf.
      name = part + QORUnicodeString(kSeparator) + name;
  }
  return S_OK;
}

HRESULT QORZVPathAnalysis::Dump() {
  QORUnicodeString name;
  return PathName(name, -1);
}

HRESULT QORZVPathAnalysis::GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath) {
  subPath = nullptr;
  if (!element) return E_INVALIDARG;
  if (const HRESULT copied = CopyOf(*path_, subPath); FAILED(copied)) return copied;
  path_->InitToLeafElement();
  while (const QORBaseUnknown_var onPath = path_->NextFatherElement()) {
    const QORBaseUnknown_var match = MatchOn(*path_, onPath, element);
    subPath->RemoveElement(onPath.Get());
    if (match) {
      subPath->AddChildElement(match.Get(), nullptr);
      return S_OK;
    }
  }
  subPath = nullptr;
  return E_FAIL;
}

HRESULT QORZVPathAnalysis::Search(const QORIID& iid, QORBaseUnknown_var& found) {
  found = path_->Search(iid);
  return found ? S_OK : E_FAIL;
}

HRESULT QORZVPathAnalysis::SearchA(const char* className, QORBaseUnknown_var& found) {
  path_->InitToLeafElement();
  while (const QORBaseUnknown_var element = path_->NextFatherElement()) {
    QORBaseUnknown* implementation = element->GetImpl(0);
    if (!implementation) return E_FAIL;
    if (className && std::strcmp(implementation->IsA(), className) == 0) {
      found = element;
      return S_OK;
    }
  }
  found = nullptr;
  return E_FAIL;
}

HRESULT QORZVPathAnalysis::FromElemToPath(const QORBaseUnknown_var& element, const QORPathElement* context,
                                          QORPathElement_var& path) {
  return BuildPath(element.Get(), context, path);
}

HRESULT QORZVPathAnalysis::FromElemToPath(const QORBaseUnknown* element, const QORPathElement* context,
                                          QORPathElement_var& path) {
  // Asking an object for an interface does not change it.
  return BuildPath(const_cast<QORBaseUnknown*>(element), context, path);
}

HRESULT QORZVPathAnalysis::FromElemToPathName(const QORBaseUnknown_var& element, QORUnicodeString& name, int depth) {
  name = QORUnicodeString();
  QORPathElement_var path;
  if (const HRESULT built = FromElemToPath(element, nullptr, path); built != S_OK) return built;
  return QORZVPathAnalysis(path.Get()).PathName(name, depth);
}

HRESULT QORZVPathAnalysis::FromListToPathList(const QORListValQORBaseUnknown_var& elements,
                                              const QORPathElement* context, QORListValQORPathElement_var& paths) {
  paths.RemoveAll();
  HRESULT firstError = S_OK, firstOther = S_OK;
  for (const QORBaseUnknown_var& element : elements) {
    QORPathElement_var path;
    const HRESULT built = FromElemToPath(element, context, path);
    paths.Append(path);
    if (built < 0 && firstError == S_OK) firstError = built;
    if (built > 0 && firstOther == S_OK) firstOther = built;
  }
  return firstError != S_OK ? firstError : firstOther;
}

HRESULT QORZVPathAnalysis::CreateMergedPath(const QORPathElement* first, const QORPathElement* second,
                                            QORPathElement_var& merged) {
  merged = nullptr;
  if (!first || !second) return E_INVALIDARG;
  const QORBaseUnknown_var top = first->GetTop();
  QORPathElement_var walk = second->Clone();
  if (!top || !walk || !walk->FindElement(top.Get())) return E_FAIL;
  if (const HRESULT copied = CopyOf(*first, merged); FAILED(copied)) return copied;
  while (const QORBaseUnknown_var father = walk->NextFatherElement()) merged->AddFatherElement(father.Get(), nullptr);
  return S_OK;
}
