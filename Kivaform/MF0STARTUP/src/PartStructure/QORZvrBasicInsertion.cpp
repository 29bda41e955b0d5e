// The plain insertion of a mechanical feature inside a target or after it.

#include "Kivaform/MF0STARTUP/QORZvrBasicInsertion.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Runtime/QORError.h"

QOR_REGISTER(QORZvrBasicInsertion).Kind(2).Extends("MechanicalFeature").Answers<QORIZviUseBasicInsertion>();

namespace {

constexpr const char* kSource = "Kivaform/MF0STARTUP/src/PartStructure/QORZvrBasicInsertion.cpp";

/// Runs an insertion; a host error becomes its return code.
template <class Insertion>
HRESULT InsertionStatus(int line, Insertion insertion) {
  try {
    return insertion();
  } catch (const QORThrown& thrown) {
    return QORError::GetReturn(2, thrown.Get(), nullptr, kSource, line);
  }
}

}  // namespace

HRESULT QORZvrBasicInsertion::InsertInside(const QORBaseUnknown_var& target) {
  const auto children = As<QORIDescendants>(target);
  if (!children) return E_FAIL;
  const auto feature = As<QORISpecObject>(Identity());
  return InsertionStatus(__LINE__, [&] {
    children->Append(feature);
    return feature->GetFather() ? S_OK : E_FAIL;
  });
}

HRESULT QORZvrBasicInsertion::InsertAfter(const QORBaseUnknown_var& target) {
  const auto spec = As<QORISpecObject>(target);
  const auto children = As<QORIDescendants>(spec ? spec->GetFather() : QORISpecObject_var());
  if (!children) return E_FAIL;
  const int position = children->GetPosition(spec);
  if (position <= 0) return E_FAIL;
  const auto feature = As<QORISpecObject>(Identity());
  return InsertionStatus(__LINE__, [&] {
    children->AddChild(feature, position + 1);
    return S_OK;
  });
}
