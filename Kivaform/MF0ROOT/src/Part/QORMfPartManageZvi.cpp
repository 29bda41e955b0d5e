// The public form of the part's requests: the same answers through the part's own QORIPrtPart, as public
// handles with a status.

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/MF0ROOT/QORMfPartManage.h"

namespace {

/// The number of reference planes a part has.
constexpr int kReferencePlanes = 3;

// An empty handle goes in and out as empty, so callers can wrap a part's answer directly and test
// only the result.
QORIZviMechanicalFeature_var Public(const QORBaseUnknown_var& object) {
  return object ? As<QORIZviMechanicalFeature>(object) : QORIZviMechanicalFeature_var();
}
QORIZviMechanicalFeature_var Public(const QORISpecObject_var& feature) {
  return feature ? As<QORIZviMechanicalFeature>(feature) : QORIZviMechanicalFeature_var();
}

/// E_FAIL for an empty answer.
HRESULT Give(QORIZviMechanicalFeature_var& out, QORIZviMechanicalFeature_var value) {
  // The caller's handle is overwritten even when the answer is empty, so no earlier value survives
  // an E_FAIL.
  out = std::move(value);
  return out ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QORMfPartManage::GetCurrentFeature(QORIZviMechanicalFeature_var& feature) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  return Give(feature, Public(part->GetCurrentFeature()));
}

// The part is tested before the argument: without a part the status is E_FAIL, and only then does
// a null feature give E_UNEXPECTED.
HRESULT QORMfPartManage::SetCurrentFeature(const QORIZviMechanicalFeature_var& feature) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  if (!feature) return E_UNEXPECTED;
  part->SetCurrentFeature(As<QORISpecObject>(feature));
  return S_OK;
}

// Having no relay is a valid answer here: the status is S_OK with an empty handle, so callers must
// test the handle too.
HRESULT QORMfPartManage::GetRelayToElectedFeature(QORIZviMechanicalFeature_var& relay) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  relay = Public(part->GetRelayToElectedFeature());
  return S_OK;
}

HRESULT QORMfPartManage::GetRelayToElectedFeatureAgain(QORIZviMechanicalFeature_var& relay) {
  return GetRelayToElectedFeature(relay);
}

HRESULT QORMfPartManage::GetCurrentTool(QORIZviMechanicalFeature_var& tool) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  const auto current = part->GetCurrentTool();
  // No current tool becomes an empty handle, which Give turns into E_FAIL.
  return Give(tool, current ? Public(current) : QORIZviMechanicalFeature_var());
}

HRESULT QORMfPartManage::GetReferencePlanes(QORListValQORIZviMechanicalFeature_var& planes) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  const auto found = part->GetReferencePlanes();
  // The count is checked before anything is appended, so a part with, say, two planes leaves the
  // caller's list untouched.
  if (found.Size() != kReferencePlanes) return E_FAIL;
  // Planes are added behind whatever the list already holds, with no test for an empty handle, so
  // success means exactly three new entries.
  for (const auto& plane : found) planes.Append(Public(plane));
  return S_OK;
}

// An import without a public form is left out, so the list can grow by fewer entries than the part
// has imports, and the status is still S_OK.
HRESULT QORMfPartManage::GetImports(QORListValQORIZviMechanicalFeature_var& imports) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  for (const auto& import : part->GetImports())
    if (const auto feature = Public(import)) imports.Append(feature);
  return S_OK;
}

HRESULT QORMfPartManage::GetDefaultValuesObject(QORIZviMechanicalFeature_var& bag) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  return Give(bag, Public(part->GetDefaultValuesObject()));
}

// As with the relay, a part without such a body answers S_OK and an empty handle.
HRESULT QORMfPartManage::GetBodyForExternalReferences(QORIZviMechanicalFeature_var& body) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  body = Public(part->GetBodyForExternalReferences());
  return S_OK;
}

HRESULT QORMfPartManage::GetBodyForIsolatedExternalReferences(QORIZviMechanicalFeature_var& body) {
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return E_FAIL;
  body = Public(part->GetBodyForIsolatedExternalReferences());
  return S_OK;
}
