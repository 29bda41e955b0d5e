// The legacy per-face colours of a report's source: read from the graphic-property operator, or from the
// visual properties of the faces' B-rep accesses, and recorded for the nodes of those faces.

#include <map>
#include <string>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_EXPORT";
// Shared by StoreGPInReportLumo, TakeFoundFaces and RecordFaceColour, whose codes all appear under
// this one text. A new code in one of them should not repeat a code of the others.
constexpr QORTrail kLumoTrail{"QORMfGeomGPReportData::StoreGPInReportLumo"};
/// The modes in which StoreGPInReportLumo records colours; they record alike.
constexpr int kRecordMode = 1;
constexpr int kRecordModeToo = 2;

/// The faces of the body, as handles.
QORListValQORBaseUnknown_var BodyFaces(const QORBody_var& body) {
  QORListValQORBaseUnknown_var faces;
  for (QORCell* cell : body->GetAllCells(2)) faces.Append(QORBaseUnknown_var(cell));
  return faces;
}

/// The access of one face of the feature's result; a host error raised while decoding leaves `caught` and
/// gives none. A feature that is no geometrical element (a shape feature) names its result's faces in its own
/// scope: the face is decoded there.
QORIBRepAccess_var DecodeFace(const QORCell_var& cell, const QORBaseUnknown_var& feature, const QORTrail& trail,
                              int caught, bool& failed) {
  QORIBRepAccess_var access;
  // Failed separates a raised error, whose breadcrumb is already left, from a plain null access,
  // for which the caller leaves its own code. A feature with neither the element interface nor a
  // scope gives null with failed false.
  failed = FAILED(trail.Guard(caught, [&] {
    if (const auto element = As<QORIGeometricalElement>(feature))
      access = QORBRepDecode(cell, element);
    else if (QORBrpScope* scope = QORMfGNServices::GetScope(As<QORISpecObject>(feature), nullptr, 0))
      access = QORBRepDecode(cell, scope);
    return S_OK;
  }));
  return access;
}

std::string ValuesText(const QORVisPropertiesValues& values) {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  std::string text;
  // The getters answer 0 when the value is present, and an absent part is left out: a full value
  // reads like "10 20 30 255", one with opacity alone like " 255".
  if (values.GetColor(red, green, blue) == 0)
    text += std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
  if (values.GetOpacity(opacity) == 0) text += " " + std::to_string(opacity);
  return text;
}

using HandledFaces = std::map<std::uint32_t, std::unique_ptr<QORVisPropertiesValues>>;

/// The other faces that the face's access designates share its values: each is decoded once, and when its
/// own access gives the same result it takes a copy of the face's values (or, like the face, none).
HRESULT TakeSisterFaces(const QORIBRepAccess_var& access, const QORVisPropertiesValues* shared,
                        const QORISpecObject_var& feature, HandledFaces& handled, QORListValQORBaseUnknown_var& found,
                        const QORTrail& trail) {
  const auto comparer = As<QORIBRepAccessPriv>(access);
  const QORListValQORCell_var cells = access->GetBRepCells(feature, MfDefaultBRepType);
  // Positions count from 1 and the first is taken to be the face itself, so an access with a
  // single cell has no sisters and needs no comparer.
  for (int position = 2; position <= cells.Size(); ++position) {
    const QORCell_var& sister = cells[position];
    const auto tag = static_cast<std::uint32_t>(QORMfTopoServices::GetTag(sister));
    if (tag == 0) return trail.Fail(1200);
    if (handled.count(tag)) {
      ZvrTraceObject::Trace(kTrace, "%s", " cell soeur deja traitee, on zap");
      continue;
    }
    bool failed = false;
    const QORIBRepAccess_var sisterAccess = DecodeFace(sister, feature, trail, 1300, failed);
    if (failed) return E_FAIL;
    if (!sisterAccess) return trail.Fail(1400);
    int same = -1;
    if (!comparer || FAILED(comparer->IsSameResult(sisterAccess, nullptr, same))) return trail.Fail(1500);
    // A sister with another result is not entered in handled, so GetColorOnFacesFromSpec decodes
    // it by itself if it comes up in the list of faces.
    if (same != 1) continue;
    // Each entry of handled owns its values, hence the copy. With no shared values the sister is
    // still entered, with null, which saves decoding it again, but it is not added to found.
    auto copy = shared ? std::make_unique<QORVisPropertiesValues>(*shared) : nullptr;
    if (copy) found.Append(sister);
    handled.emplace(tag, std::move(copy));
    ZvrTraceObject::Trace(kTrace, "%s",
                          " pointee par le meme BRepAccess, donc memes proprietes graphiques, optimisation perfo");
  }
  return S_OK;
}

}  // namespace

// Colours come first from the operator, then, if it asks for it, from the accesses of the faces it
// did not find. Both sets are merged by face tag, defaults are dropped and the rest is recorded
// per node. A failure midway leaves the records of earlier faces in place.
HRESULT QORMfGeomGPReportData::StoreGPInReportLumo(const QORBaseUnknown_var& feature, QORBrpScope* scope,
                                                   int priorityLevel, int mode) {
  ZvrTraceObject::Trace(kTrace, "%s", "----- QORMfGeomGPReportData::StoreGPInReportLumo ------");
  const auto spec = As<QORISpecObject>(feature);
  if (!spec || !scope) return kLumoTrail.Fail(100);
  const QORBody_var body = AssociatedBodyOf(scope);
  if (!body) return kLumoTrail.Fail(200);
  QORListValQORBaseUnknown_var faces = BodyFaces(body);
  if (faces.IsEmpty()) return kLumoTrail.Fail(300);

  std::unique_ptr<QORZvrGPOperator> gpOperator;
  QORZvrGPOperator::GetGPOperator(feature, gpOperator);
  if (!gpOperator) return kLumoTrail.Fail(350);
  QORListValQORBaseUnknown_var found;
  QORZvrGPValuesByTag values;
  unsigned char search = 0;
  // The list faces goes in with all faces of the body; from here on it is used as the faces that
  // still have no colour.
  if (FAILED(gpOperator->GetColorOnFacesAndReturnNotFoundCells(spec, faces, found, values, priorityLevel, &search)))
    return kLumoTrail.Fail(400);
  if (found.IsEmpty() && faces.IsEmpty()) return S_OK;

  QORListValQORBaseUnknown_var toColor;
  QORZvrGPValuesByTag colours;
  // The operator's faces are taken first, so on a shared tag they win over those from the
  // accesses.
  if (FAILED(TakeFoundFaces(found, values, toColor, colours, 600))) return E_FAIL;
  // The second pass runs only when faces remain and the operator has set search to 1.
  if (!faces.IsEmpty() && search == 1) {
    QORListValQORBaseUnknown_var fromSpec;
    QORZvrGPValuesByTag specValues;
    if (FAILED(GetColorOnFacesFromSpec(feature, faces, fromSpec, specValues))) return kLumoTrail.Fail(1000);
    if (FAILED(TakeFoundFaces(fromSpec, specValues, toColor, colours, 1100))) return E_FAIL;
  }

  for (const QORBaseUnknown_var& face : toColor) {
    const auto tag = static_cast<std::uint32_t>(QORMfTopoServices::GetTag(face));
    const auto at = colours.find(tag);
    if (at == colours.end() || !at->second) return kLumoTrail.Fail(1800);
    const QORVisPropertiesValues& value = *at->second;
    unsigned int red = 0, green = 0, blue = 0, opacity = 0;
    // Colour and opacity are packed together, so both must be present; a face that has only one of
    // them ends the whole method.
    if (value.GetColor(red, green, blue) != 0) return kLumoTrail.Fail(1900);
    if (value.GetOpacity(opacity) != 0) return kLumoTrail.Fail(2000);
    const QORZvrPackedColor packed(red, green, blue, opacity);
    unsigned char defaultColor = 0, defaultOpacity = 0;
    const HRESULT isDefault =
        gpOperator->IsDefaultGPLumo(spec, red, green, blue, opacity, defaultColor, defaultOpacity);
    // A face is skipped only when both parts are default; a default colour with another opacity is
    // recorded in full. If the default test itself fails, the face is recorded too.
    if (SUCCEEDED(isDefault) && defaultColor && defaultOpacity) continue;
    if (FAILED(RecordFaceColour(face, scope, packed.Packed(), mode))) return E_FAIL;
    ZvrTraceObject::Trace(kTrace, "%s%u%s%s", "QORMfGeomGPReportData::StoreGPInReportLumo, la face ", tag,
                          " GPs : ", ValuesText(value).c_str());
  }
  return S_OK;
}

// Moves the values of the found faces into colours and lists each newly taken face in toColor, so
// the two stay in step with one entry per tag. The codes build on firstCode: 600 gives 600, 700
// and 800.
HRESULT QORMfGeomGPReportData::TakeFoundFaces(const QORListValQORBaseUnknown_var& found, QORZvrGPValuesByTag& values,
                                              QORListValQORBaseUnknown_var& toColor, QORZvrGPValuesByTag& colours,
                                              int firstCode) {
  for (const QORBaseUnknown_var& face : found) {
    if (!As<QORCell>(face)) return kLumoTrail.Fail(firstCode);
    const auto tag = static_cast<std::uint32_t>(QORMfTopoServices::GetTag(face));
    if (tag == 0) return kLumoTrail.Fail(firstCode + 100);
    const auto at = values.find(tag);
    // A value taken earlier in the same call has left a null pointer, so a tag repeated within one
    // found list ends here. The repeats accepted below are those from an earlier call.
    if (at == values.end() || !at->second) return kLumoTrail.Fail(firstCode + 200);
    // A face met twice keeps the colour it was first given.
    if (!colours.try_emplace(tag, std::move(at->second)).second) continue;
    toColor.Append(face);
  }
  return S_OK;
}

// Several nodes may name one face, and each of them gets the same packed colour under its own key.
// A face without nodes is a failure, not a face to skip.
HRESULT QORMfGeomGPReportData::RecordFaceColour(const QORBaseUnknown_var& face, QORBrpScope* scope, unsigned int packed,
                                                int mode) {
  QORListPtrQORBrpObject nodes;
  if (scope->FindNodesAssociatedToObject(face, nodes) == 0) return kLumoTrail.Fail(2050);
  for (QORBrpObject* node : nodes) {
    if (!node) return kLumoTrail.Fail(2100);
    const std::uint32_t key = node->GetKey();
    if (key == 0) return kLumoTrail.Fail(2200);
    if (mode == kRecordMode) {
      if (FAILED(StoreVisuAndEffect(key, packed, nullptr, 0, 0, 0))) return kLumoTrail.Fail(2300);
    } else if (mode == kRecordModeToo) {
      if (FAILED(StoreVisuAndEffect(key, packed, nullptr, 0, 0, 0))) return kLumoTrail.Fail(2400);
    } else {
      // The mode is checked only here, so an unknown one fails before anything is stored for the
      // face, but goes unnoticed when no face needs recording.
      return kLumoTrail.Fail(2500);
    }
  }
  return S_OK;
}

HRESULT QORMfGeomGPReportData::GetColorOnFacesFromSpec(const QORBaseUnknown_var& feature,
                                                       const QORListValQORBaseUnknown_var& faces,
                                                       QORListValQORBaseUnknown_var& found,
                                                       QORZvrGPValuesByTag& values) {
  // Breadcrumbs of this method carry the name QORZvrBRepAttributeServices, not that of its own
  // class.
  constexpr QORTrail trail{"QORZvrBRepAttributeServices::GetColorOnFacesFromSpec"};
  found.RemoveAll();
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return trail.Fail(100);
  if (faces.IsEmpty()) return trail.Fail(200);
  // The list found is cleared on entry, but values must already arrive empty. It is filled only at
  // the very end, so after a failure it is still empty although found may not be.
  if (!values.empty()) return trail.Fail(300);

  // Every tag met, with the values found for it (none when its access gave none).
  HandledFaces handled;
  for (int position = 1; position <= faces.Size(); ++position) {
    const QORBaseUnknown_var& face = faces[position];
    const auto tag = static_cast<std::uint32_t>(QORMfTopoServices::GetTag(face));
    ZvrTraceObject::Trace(kTrace, "%s%d %u",
                          "QORMfGeomGPReportData::GetColorOnFacesFromSpec, traitement de la cellule num ", position,
                          tag);
    const auto cell = As<QORCell>(face);
    if (!cell) return trail.Fail(400);
    // The tag is known either from a repeated face or because an earlier face took this one as a
    // sister.
    if (handled.count(tag)) {
      ZvrTraceObject::Trace(kTrace, "%s", " cell deja traitee, on zap");
      continue;
    }
    bool failed = false;
    const QORIBRepAccess_var access = DecodeFace(cell, feature, trail, 500, failed);
    if (failed) return E_FAIL;
    if (!access) return trail.Fail(600);
    const auto properties = As<QORIVisProperties>(access);
    if (!properties) return trail.Fail(700);
    QORVisPropertiesValues colour, opacity;
    const HRESULT colourRead = properties->GetPropertiesAtt(colour, QORVPColor, QORVPMesh);
    // A failed read skips the face instead of ending the method. It is not entered in handled, so
    // its sisters are not settled through it and are decoded on their own turn.
    if (FAILED(colourRead)) {
      ZvrTraceObject::Trace(kTrace, "%s", " GetPropertiesAtt for color FAILED. Next...");
      continue;
    }
    const HRESULT opacityRead = properties->GetPropertiesAtt(opacity, QORVPOpacity, QORVPMesh);
    if (FAILED(opacityRead)) {
      ZvrTraceObject::Trace(kTrace, "%s", " GetPropertiesAtt for opacity FAILED. Next...");
      continue;
    }
    std::unique_ptr<QORVisPropertiesValues> kept;
    // The test is for S_OK, not mere success: another success code means that there is no value to
    // merge. One property is enough to keep the face.
    if (colourRead == S_OK || opacityRead == S_OK) {
      kept = std::make_unique<QORVisPropertiesValues>();
      if (colourRead == S_OK) kept->Merge(colour, QORVPColor);
      if (opacityRead == S_OK) kept->Merge(opacity, QORVPOpacity);
      found.Append(face);
      ZvrTraceObject::Trace(kTrace, "%s%s", " Valeur GPs : ", ValuesText(*kept).c_str());
    }
    // Taken before kept is moved into the map. The tag is not in the map yet, so the entry takes
    // ownership and the pointer stays valid while the sisters are copied from it.
    const QORVisPropertiesValues* shared = kept.get();
    handled.emplace(tag, std::move(kept));
    if (FAILED(TakeSisterFaces(access, shared, spec, handled, found, trail))) return E_FAIL;
  }

  // Null entries only marked faces as seen; dropping them leaves values with a usable pointer for
  // each tag.
  for (auto& [tag, kept] : handled)
    if (kept) values.emplace(tag, std::move(kept));
  return S_OK;
}
