// The view a cell access designates its element in, and its resolution key.

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

std::uint32_t QORBRepAccessImpl::GetResolutionKey() { return static_cast<std::uint32_t>(resolutionKey_); }

int QORBRepAccessImpl::GetViewNumber() { return viewNumber_; }

void QORBRepAccessImpl::SetViewNumber(int view) { viewNumber_ = view; }

// A name that cannot be resolved, or that resolves to 0, leaves the current view number as it was.
void QORBRepAccessImpl::SetViewName(const QORUnicodeString& viewName) {
  int number = 0;
  if (SUCCEEDED(QORMfBRepUtils::GetNumView(viewName, number)) && number != 0) viewNumber_ = number;
}

QORUnicodeString QORBRepAccessImpl::GetViewName() {
  QORUnicodeString name;
  QORMfBRepUtils::GetNameView(viewNumber_, name);
  return name;
}

bool QORBRepAccessImpl::IsInView(const QORUnicodeString& viewName) {
  QORUnicodeString name;
  // A failed lookup may have left something in the name, so it is emptied: a view number without a
  // name then matches an empty viewName and no other.
  if (FAILED(QORMfBRepUtils::GetNameView(viewNumber_, name))) name = QORUnicodeString();
  return name == viewName;
}
