#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"

#include <cstring>

#include "Host/Visualization/QORIPathAccess.h"

namespace {

/// Adds above the top of `path` the objects that `context` holds above the object it shares with it.
bool GraftUnder(QORPathElement& path, const QORPathElement& context) {
  const QORPathElement_var walk = context.Clone();
  const QORBaseUnknown_var top = path.GetTop();
  if (!top || !walk->FindElement(top.Get())) return false;
  while (const QORBaseUnknown_var above = walk->NextFatherElement()) path.AddFatherElement(above.Get());
  return true;
}

bool SameImplementation(const QORBaseUnknown* left, const QORBaseUnknown* right) {
  return left && right &&
         const_cast<QORBaseUnknown*>(left)->GetImpl(0) == const_cast<QORBaseUnknown*>(right)->GetImpl(0);
}

}  // namespace

QORMcoPathAnalyse::QORMcoPathAnalyse(const QORPathElement* path) : QORPathElement(path ? *path : QORPathElement()) {}

HRESULT QORMcoPathAnalyse::CreateMergedPath(const QORPathElement* path, const QORPathElement* context,
                                            QORPathElement_var& merged) {
  if (!path || !context) return E_INVALIDARG;
  const QORPathElement_var copy = path->Clone();
  if (!GraftUnder(*copy, *context)) return E_FAIL;
  merged = copy;
  return S_OK;
}

HRESULT QORMcoPathAnalyse::FromElemToPath(const QORBaseUnknown* element, const QORPathElement* context,
                                          QORPathElement_var& path) {
  path = nullptr;
  if (!element) return E_INVALIDARG;
  QORBaseUnknown* implementation = const_cast<QORBaseUnknown*>(element)->GetImpl(0);
  if (const auto builder = As<QORIBuildPath>(implementation)) builder->BuildPath(context, path);
  if (!path) {
    if (const auto access = As<QORIPathAccess>(implementation))
      path = access->GetPathElement();
    else
      path = QORMake<QORPathElement>(implementation);
    if (!path) return E_FAIL;
    if (context) GraftUnder(*path, *context);
  }
  return S_OK;
}

HRESULT QORMcoPathAnalyse::GetSubPath(const QORBaseUnknown* element, QORPathElement_var& subPath) const {
  subPath = Clone();
  subPath->InitToLeafElement();
  QORBaseUnknown_var current = subPath->NextFatherElement();
  while (current) {
    QORBaseUnknown_var match;
    if (SameImplementation(current.Get(), element)) {
      match = current;
    } else {
      const QORListValQORBaseUnknown_var brothers = subPath->BrotherList(current.Get());
      for (int index = brothers.Size(); index >= 1 && !match; --index)
        if (SameImplementation(brothers[index].Get(), element)) match = QORBaseUnknown_var(brothers[index]->GetImpl(0));
    }
    if (match) {
      subPath->RemoveElement(current.Get());
      subPath->AddChildElement(match.Get());
      return S_OK;
    }
    const QORBaseUnknown_var next = subPath->NextFatherElement();
    subPath->RemoveElement(current.Get());
    current = next;
  }
  subPath = nullptr;
  return E_FAIL;
}

QORBaseUnknown_var QORMcoPathAnalyse::Leaf() const { return GetLeaf(); }

QORBaseUnknown_var QORMcoPathAnalyse::SearchA(const char* typeName) const {
  if (!typeName) return {};
  for (int position = GetSize(); position >= 1; --position) {
    const QORBaseUnknown_var object = GetElement(position);
    if (object && std::strcmp(object->GetImpl(0)->IsA(), typeName) == 0) return object;
  }
  return {};
}
