// The public replace of a feature by another, and the dependant-spec flag of a wireframe-and-surface feature,
// kept in bits 24 to 27 of its "VisuGraph" value.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"

namespace {

constexpr const char* kVisuGraph = "VisuGraph";
// The flag takes four bits above bit 23: reading shifts down and then masks with 15, writing
// shifts the mask up. A stored 0x05000001 reads as 5.
constexpr int kDependantShift = 24;
constexpr long kDependantMask = 15;

/// The replace operation's order: the element to replace, its replacing element, the restriction, the run.
HRESULT RunReplace(const QORBaseUnknown_var& old, const QORBaseUnknown_var& replacing,
                   const QORBaseUnknown_var* restricting) {
  QORIZviReplaceOperation_var operation;
  const HRESULT created = QORZviServicesAccess::CreateZviReplaceOperation(operation);
  if (FAILED(created)) return created;
  operation->Init();
  operation->SetReplacedElement(PathOf(old).Get(), 0);
  operation->SetReplacingElement(PathOf(replacing).Get(), nullptr, nullptr);
  if (restricting) operation->RestrictToElement(*restricting);
  // The status is kept rather than returned at once, so that Reset also runs after a failed Run
  // and the caller still gets the result of Run.
  const HRESULT status = operation->Run();
  operation->Reset();
  return status;
}

}  // namespace

HRESULT QORHBNavigServices::ReplaceFeatByFeat(const QORBaseUnknown_var& old, const QORBaseUnknown_var& replacing,
                                              int*) {
  return RunReplace(old, replacing, nullptr);
}

HRESULT QORHBNavigServices::RestrictedReplaceFeatByFeat(const QORBaseUnknown_var& old,
                                                        const QORBaseUnknown_var& replacing,
                                                        const QORBaseUnknown_var& restricting, int*) {
  return RunReplace(old, replacing, &restricting);
}

// Gives the whole four-bit field, 0 to 15, so callers should test for non-zero rather than for 1.
// A missing key or an attribute without a value counts as 0.
int QORHBNavigServices::IsWFSDependantSpec(QORISpecAttrAccess_var access) {
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kVisuGraph);
  if (!key || !access->TestAttributeValue(key)) return 0;
  return static_cast<int>((access->GetInteger(key) >> kDependantShift) & kDependantMask);
}

HRESULT QORHBNavigServices::SetWFSDependantSpec(QORISpecAttrAccess_var access, int flag) {
  if (!access) return S_OK;
  if (const QORISpecAttrKey_var key = access->GetAttrKey(kVisuGraph)) {
    // An attribute without a value starts from 1, which is stored before the flag is worked in.
    // Setting the flag on it ends at 0x01000001, clearing it at 1.
    long value = 1;
    if (access->TestAttributeValue(key))
      value = access->GetInteger(key);
    else
      access->SetInteger(key, value);
    // All four bits are cleared first, so the field ends as 0 or 1 whatever it held: 0x05000001
    // becomes 0x01000001 with a non-zero flag and 0x00000001 with 0. The bits outside the field
    // keep their values.
    value &= ~(kDependantMask << kDependantShift);
    if (flag) value |= 1L << kDependantShift;
    access->SetInteger(key, value);
  }
  // The redraws are asked for even when the key was not found and nothing was written.
  if (const auto redraw = As<QORIRedrawEvent>(access)) redraw->Redraw();
  if (const auto feature = As<QORISpecObject>(access))
    if (const auto father = As<QORIRedrawEvent>(feature->GetFather())) father->RedrawChildren();
  return S_OK;
}
