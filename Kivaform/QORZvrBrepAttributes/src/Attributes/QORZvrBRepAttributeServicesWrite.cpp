// Writing applicative attributes and legacy colours onto faces: each face's owner of visual properties gets
// (or keeps) the colour or attribute B-rep feature that designates the face, which then takes the values.

#include <map>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPersistentSubElementAdapter.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"

namespace {

// Writes a colour, an opacity or a set of named attributes onto each of a list of faces. The main
// method groups the faces by the feature that owns their visual properties, finds or creates the
// B-rep feature for each, and hands it to the colour or the attribute writer; opacity alone enters
// through the same method with empty colour lists. One manager serves the whole call and keeps a
// current face, so it has to be pointed at the right access before each use. Positions start at 1
// and failures are given in the caller's order.
constexpr const char* kAttributesList = "ZNDMfAttributesList";
constexpr int kColourManager = 0;
constexpr int kAttributeManager = 1;
constexpr int kUnchanged = -1;

// A null feature gives 0, so owners that are missing all share that number.
std::uint32_t NumberOf(const QORISpecObject_var& feature) {
  return feature ? QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature)) : 0;
}

/// The attribute kind of a knowledge value, tested string, integer, real in that order; Unknown otherwise.
QORAttr::Kind AttributeKindOf(const QORIKnqParm_var& parameter) {
  // The types are compared by identity with the three dictionary entries, so a parameter of any
  // other type ends as Unknown and is refused by ValueAt.
  const QORKnqType* type = parameter->GetType();
  if (type == QORParmDictionary::String()) return QORAttr::String;
  if (type == QORParmDictionary::Integer()) return QORAttr::Integer;
  if (type == QORParmDictionary::Real()) return QORAttr::Double;
  return QORAttr::Unknown;
}

HRESULT StoreValue(const QORISpecAttrAccess_var& access, const char* name, QORAttr::Kind kind,
                   const QORKnqValue& value) {
  const QORISpecAttrKey_var key = access->GetAttrKey(name);
  if (!key) return E_FAIL;
  switch (kind) {
    case QORAttr::String:
      return access->SetString(key, value.AsString());
    case QORAttr::Integer:
      return access->SetInteger(key, value.AsInteger());
    // Takes doubles only, although it is the default case: ValueAt has already refused values of
    // unknown kind.
    default:
      return access->SetDouble(key, value.AsReal());
  }
}

/// Checks the colour lists of a colour request against the face count.
bool ColourListsFit(int faces, const QORRawCollint& red, const QORRawCollint& green, const QORRawCollint& blue,
                    const QORRawCollint& opacity) {
  // For 4 faces, colour lists of 4 each fit with an opacity list of 4 or none, and empty colour
  // lists fit with 4 opacities. Three reds for 4 faces do not fit, nor do lists that are all
  // empty, which would leave nothing to write.
  if (red.Size() != green.Size() || red.Size() != blue.Size()) return false;
  if (opacity.Size() != faces && !opacity.IsEmpty()) return false;
  if (red.IsEmpty() && opacity.IsEmpty()) return false;
  return red.IsEmpty() || red.Size() == faces;
}

}  // namespace

HRESULT QORZvrBRepAttributeServices::SortBRepAccess(const QORListPtrQORIBRepAccess& faces,
                                                    QORIZviFtrBRepManagerForZVD* manager,
                                                    QORListPtrQORIBRepAccess& sorted, QORRawCollint& positions) {
  // Without a manager or faces both output lists stay as they were, and the result is still S_OK.
  if (!manager || faces.IsEmpty()) return S_OK;
  // Group 0 holds the faces without owner feature; the others follow in order of first appearance.
  std::vector<std::vector<int>> groups(1);
  // Maps an owner's number to its group. With owners A, none, B, A for faces 1 to 4, the groups
  // are {2}, {1, 4} and {3}, so positions becomes 2, 1, 4, 3.
  std::map<std::uint32_t, std::size_t> groupOf;
  for (int face = 1; face <= faces.Size(); ++face) {
    std::size_t group = 0;
    if (faces[face]) {
      manager->SetBRepAccess(QORBaseUnknown_var(faces[face]));
      QORZvrVisPropOwner owner;
      if (SUCCEEDED(manager->GetFeatureForVisProperties(owner, 0, 0)) && owner.faceOwner) {
        // groups.size() is the index the new group will have, so the group must be added right
        // after a successful insertion and before the next lookup.
        const auto [at, inserted] = groupOf.emplace(NumberOf(owner.faceOwner), groups.size());
        if (inserted) groups.emplace_back();
        group = at->second;
      }
    }
    groups[group].push_back(face);
  }
  for (const std::vector<int>& group : groups)
    for (const int face : group) {
      sorted.Append(faces[face]);
      positions.Append(face);
    }
  return S_OK;
}

// Returns S_FALSE as soon as one position is in failed, even if every face failed. With an empty
// failed list the result is that of the last write, or E_FAIL when no face came as far as a write.
HRESULT QORZvrBRepAttributeServices::SetAttributesOrColorOnFaces(
    const QORListPtrQORIBRepAccess& faces, QORListValQORUnicodeString** names, QORListValQORBaseUnknown_var** values,
    const QORRawCollint& red, const QORRawCollint& green, const QORRawCollint& blue, const QORRawCollint& opacity,
    QORZvrBAS_Type type, QORRawCollint& failed) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  if (type == kColours && !ColourListsFit(faces.Size(), red, green, blue, opacity)) return E_INVALIDARG;
  if (type == kAttributes && (!names || !values)) return E_INVALIDARG;
  failed.RemoveAll();
  QORIZviFtrBRepManagerForZVD_var manager;
  const QORISpecObject_var first = QORZvrFirstFeatureOf(faces);
  if (!first ||
      FAILED(QORZvrMakeAttributeManager(QORBaseUnknown_var(first),
                                        type == kAttributes ? kAttributeManager : kColourManager, manager)) ||
      !manager)
    return E_FAIL;
  QORListPtrQORIBRepAccess sorted;
  QORRawCollint positions;
  SortBRepAccess(faces, manager.Get(), sorted, positions);
  QORZvrFtrBrepsAndFeatureList cache;
  std::map<std::uint32_t, std::uint32_t> handled;
  HRESULT last = E_FAIL;
  for (int k = 1; k <= sorted.Size(); ++k) {
    // k runs over the sorted faces and i is the caller's position. The names and values are plain
    // arrays read at i - 1, while the colour lists are read at i.
    const int i = positions[k];
    QORListValQORUnicodeString* faceNames = type == kAttributes ? names[i - 1] : nullptr;
    QORListValQORBaseUnknown_var* faceValues = type == kAttributes ? values[i - 1] : nullptr;
    // Each face needs a list of names and one of values, not empty and of the same length. The
    // first face that breaks this ends the whole call.
    if (type == kAttributes &&
        (!faceNames || !faceValues || faceNames->IsEmpty() || faceNames->Size() != faceValues->Size()))
      return E_INVALIDARG;
    const QORIBRepAccess_var access = sorted[k];
    if (!access) continue;
    // Sorting has left the manager on the last face it looked at, so it is set again for each
    // face.
    manager->SetBRepAccess(QORBaseUnknown_var(access));
    QORZvrVisPropOwner owner;
    manager->GetFeatureForVisProperties(owner, type == kAttributes ? 1 : 0, 0);
    // A face without owner is passed over and not listed as failed, unless its visual properties
    // come through history.
    if (!owner.faceOwner && owner.aggregationType != QORZvrVisPropOwner::ThroughHistory) continue;
    // Failures are given by the caller's positions, which the grouping by owner does not keep.
    if (!owner.access) {
      failed.Append(i);
      continue;
    }
    // Faces that come to the same owner nodes are written once.
    QORListPtrQORBrpObject ownerNodes;
    owner.access->GetNodes(ownerNodes);
    const std::uint32_t ownerNumber = NumberOf(owner.access->GetFeature());
    bool already = false;
    for (QORBrpObject* node : ownerNodes) {
      if (!node) continue;
      // The first owner to reach a node stays in the map. A later face that meets the same node
      // under the same owner is skipped, even if it asks for another colour, so the first in
      // sorted order wins; under a different owner it is still written.
      const auto [at, inserted] = handled.emplace(node->GetKey(), ownerNumber);
      if (!inserted && at->second == ownerNumber) already = true;
    }
    if (already) continue;
    QORIMfBRep_var brep;
    // The search for an existing B-rep feature is made only if the owner's record holds some of
    // the wanted type.
    if (QORZvrFtrBrepsAndFeature* record = cache.GetRecord(cache.FindOrCreate(owner.faceOwner, type));
        record && (type == kAttributes ? record->GetAttributeCount() : record->GetColourCount()) > 0)
      record->FindMatchingBRepFeature(QORBaseUnknown_var(access), type, manager.Get(), brep, 0);
    if (!brep) {
      // A new feature is created from the owner's access rather than the face's, so the manager is
      // moved there first; the colour branch below moves it back to the face.
      manager->SetBRepAccess(QORBaseUnknown_var(owner.access));
      manager->CreateBRepFeature(owner.faceOwner, type, brep, owner.selectingFeature);
    }
    HRESULT result = E_FAIL;
    if (brep && type == kAttributes) {
      result = ModifyOrCreateAttributes(As<QORISpecObject>(brep), faceNames, faceValues, access);
    } else if (brep) {
      manager->SetBRepAccess(QORBaseUnknown_var(access));
      CheckForInvalidBrepFeature(brep, manager.Get());
      result = S_OK;
      // Colour and opacity are written by separate calls, so a colour that fails does not keep the
      // opacity from being tried. Either failure marks the face as failed.
      if (!red.IsEmpty() && FAILED(ModifyColor(brep, red[i], green[i], blue[i], kUnchanged))) result = E_FAIL;
      if (!opacity.IsEmpty() && FAILED(ModifyColor(brep, kUnchanged, kUnchanged, kUnchanged, opacity[i])))
        result = E_FAIL;
    }
    if (FAILED(result)) failed.Append(i);
    last = result;
  }
  return failed.IsEmpty() ? last : S_FALSE;
}

namespace {

/// The value of one position as a knowledge parameter of a stored kind; null when it is none.
QORIKnqParm_var ValueAt(QORListValQORBaseUnknown_var* values, int position, QORAttr::Kind& kind) {
  // A position past the end of the values gives null like a value that is not set, so the caller
  // has one test for all refusals.
  const QORIKnqParm_var parameter =
      position <= values->Size() ? As<QORIKnqParm>((*values)[position]) : QORIKnqParm_var();
  if (!parameter || !parameter->GetType() || !parameter->Value().IsSet()) return QORIKnqParm_var();
  kind = AttributeKindOf(parameter);
  return kind == QORAttr::Unknown ? QORIKnqParm_var() : parameter;
}

/// Checks every position before anything is written, so that a refused position leaves no attribute behind
/// that the names list would not show. A name the feature already holds must be one of its listed
/// attributes: the feature's own attributes (its type, its label) are no applicative attributes.
HRESULT CheckPositions(const QORISpecObject_var& brep, const QORListValQORUnicodeString& listed,
                       QORListValQORUnicodeString* names, QORListValQORBaseUnknown_var* values) {
  for (int j = 1; j <= names->Size(); ++j) {
    const QORUnicodeString& name = (*names)[j];
    QORAttr::Kind kind = QORAttr::Unknown;
    if (name.IsEmpty() || !ValueAt(values, j, kind)) return E_INVALIDARG;
    // A name is refused if the feature holds it as an attribute outside the list. For a feature
    // whose list was only just created, listed is empty and any name already held is refused.
    if (listed.Locate(name) == 0 && brep->GetAttribute(name.ConvertToChar().c_str())) return E_INVALIDARG;
  }
  return S_OK;
}

/// Writes the names and values into the attribute B-rep feature: listed names change value, new ones are
/// created and listed. The names list always shows the attributes created, even when a later write fails.
HRESULT WriteOnFeature(const QORISpecObject_var& brep, QORListValQORUnicodeString* names,
                       QORListValQORBaseUnknown_var* values) {
  const auto access = As<QORISpecAttrAccess>(brep);
  if (!brep || !access) return E_FAIL;
  HRESULT result = S_OK;
  try {
    QORISpecAttrKey_var listKey = access->GetAttrKey(kAttributesList);
    // Remembers whether the list was there before this call, since listKey is also set for a list
    // created here.
    const bool listed = static_cast<bool>(listKey);
    QORListValQORUnicodeString working;
    if (listed) {
      working = access->GetListOfStrings(listKey);
    } else if (SUCCEEDED(brep->AddAttribute(kAttributesList, QORAttr::List, QORAttr::String, QORAttr::Neutral))) {
      listKey = access->GetAttrKey(kAttributesList);
    }
    if (names->IsEmpty()) return E_FAIL;
    if (const HRESULT checked = CheckPositions(brep, working, names, values); FAILED(checked)) return checked;
    const int before = working.Size();
    for (int j = 1; j <= names->Size() && result == S_OK; ++j) {
      const QORUnicodeString& name = (*names)[j];
      QORAttr::Kind kind = QORAttr::Unknown;
      const QORIKnqParm_var parameter = ValueAt(values, j, kind);
      const std::string text = name.ConvertToChar();
      // An attribute held by a feature that already had its list changes value through its
      // parameter. The same path is taken when there is no list key, because a new attribute could
      // not be listed then.
      if ((listed && brep->GetAttribute(text.c_str())) || !listKey) {
        const QORIKnqParm_var stored = QORKnq_GetParm(access, text.c_str(), 1);
        if (!stored || FAILED(stored->Valuate(parameter->Value()))) result = E_FAIL;
        continue;
      }
      // A name given twice for a new list is created once: the second turn finds the attribute,
      // leaves the names list alone and stores the later value.
      if (!brep->GetAttribute(text.c_str()) && FAILED(brep->AddAttribute(text.c_str(), kind, QORAttr::Neutral))) {
        result = E_FAIL;
        break;
      }
      // The name is listed before its value is stored, so that an attribute whose value fails to
      // store still shows in the list.
      if (working.Locate(name) == 0) working.Append(name);
      if (FAILED(StoreValue(access, text.c_str(), kind, parameter->Value()))) result = E_FAIL;
    }
    // If A is created and B then cannot be added, working has grown from 0 to 1 and the list is
    // written with A, while the result remains E_FAIL. A failure that created nothing leaves the
    // stored list as it was.
    if ((result == S_OK || working.Size() != before) && listKey && FAILED(access->SetListOfStrings(listKey, working)))
      result = E_FAIL;
  } catch (const QORThrown& error) {
    error.Flush();
    result = E_FAIL;
  }
  return result;
}

}  // namespace

HRESULT QORZvrBRepAttributeServices::ModifyOrCreateAttributes(const QORISpecObject_var& brep,
                                                              QORListValQORUnicodeString* names,
                                                              QORListValQORBaseUnknown_var* values,
                                                              QORIBRepAccess_var access) {
  // Missing lists give E_INVALIDARG without touching the feature, but the sub-element's cache is
  // reset all the same.
  const HRESULT result = names && values ? WriteOnFeature(brep, names, values) : E_INVALIDARG;
  // What the sub-element shows is read again after the write, whatever its outcome.
  if (const auto subElement = As<QORZvrPersistentSubElementAdapter>(access)) subElement->ResetCache();
  return result;
}

HRESULT QORZvrBRepAttributeServices::ModifyColor(const QORIMfBRep_var& brep, int red, int green, int blue,
                                                 int opacity) {
  if (!brep) return E_INVALIDARG;
  const auto properties = As<QORIVisProperties>(brep);
  if (!properties) return E_FAIL;
  // Red alone decides whether the colour is written, and green and blue go with it. The value -1
  // leaves the property as it is, which lets one call write the opacity without disturbing the
  // colour.
  if (red != kUnchanged) {
    QORVisPropertiesValues values;
    values.SetColor(static_cast<unsigned int>(red), static_cast<unsigned int>(green), static_cast<unsigned int>(blue),
                    0);
    if (FAILED(properties->SetPropertiesAtt(values, QORVPColor, QORVPMesh))) return E_FAIL;
  }
  if (opacity != kUnchanged) {
    QORVisPropertiesValues values;
    values.SetOpacity(static_cast<unsigned int>(opacity), 0);
    if (FAILED(properties->SetPropertiesAtt(values, QORVPOpacity, QORVPMesh))) return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrBRepAttributeServices::SetOpacityOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                       const QORRawCollint& opacity, QORRawCollint& failed) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  QORListPtrQORIBRepAccess accesses;
  // A face without access is appended as null to keep its place, because the opacities are matched
  // to the faces by position. The main method later passes over such an entry without listing it
  // as failed.
  for (const QORBaseUnknown_var& face : faces) accesses.Append(As<QORIBRepAccess>(face));
  return SetAttributesOrColorOnFaces(accesses, nullptr, nullptr, QORRawCollint(), QORRawCollint(), QORRawCollint(),
                                     opacity, kColours, failed);
}
