// Reading the applicative attributes of faces: along each face's parent list, the names and values held by
// attribute B-rep features and by naming nodes; the first holder of a name wins.

#include <map>
#include <memory>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_APPLICATIVEATTRIBUTES";
constexpr const char* kAttributesList = "ZNDMfAttributesList";
// The kind of manager asked of QORZvrMakeAttributeManager for the reading of a group of faces.
constexpr int kAttributeManager = 1;

/// The names that an attribute B-rep feature lists.
QORListValQORUnicodeString ListedNames(const QORISpecObject_var& brep) {
  const auto access = As<QORISpecAttrAccess>(brep);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kAttributesList);
  // A feature that lacks the list attribute simply lists no names.
  return key ? access->GetListOfStrings(key) : QORListValQORUnicodeString();
}

/// Appends what the attribute B-rep feature of the entry lists; false when a listed value cannot be read.
bool ReadFromBRepFeature(QORIZviFtrBRepManagerForZVD* manager, QORZvrNodesAndFeatureList* list,
                         const QORZvrNodesAndFeature& entry, QORListValQORUnicodeString& names,
                         QORListValQORBaseUnknown_var& values, bool withValues) {
  QORISpecObject_var brep;
  // Having no attribute B-rep feature is not a failure: the search goes on with the entry's nodes
  // and the next entries.
  if (FAILED(manager->GetBRepFeatureOfFeature(entry.feature, list, brep, 0)) || !brep) return true;
  const QORListValQORUnicodeString listed = ListedNames(brep);
  if (!withValues) {
    // Names alone are appended with their repeats, which FindAllAttributes removes at the end.
    names.Append(listed);
    return true;
  }
  const auto access = As<QORISpecAttrAccess>(brep);
  for (const QORUnicodeString& name : listed) {
    // A name found nearer the start of the parent list keeps its value. Skipping it here also
    // keeps names and values in step, position by position.
    if (names.Locate(name) != 0) continue;
    const QORIKnqParm_var value = QORKnq_GetParm(access, name.ConvertToChar().c_str(), 1);
    // A name that is listed but has no parameter makes the whole reading fail with E_UNEXPECTED,
    // where an absent name would just be passed over.
    if (!value) return false;
    names.Append(name);
    values.Append(value);
    ZvrTraceObject::Trace(kTrace, "Attribute found on FtrBrep #%u. Name : %s, Value : %s",
                          QORMfBRepServices::GetDiezele(QORBaseUnknown_var(brep)), name.ConvertToChar().c_str(),
                          value->Show().ConvertToChar().c_str());
  }
  return true;
}

/// Appends what the entry's nodes hold; false when a listed value cannot be read.
bool ReadFromNodes(const QORZvrNodesAndFeature& entry, QORListValQORUnicodeString& names,
                   QORListValQORBaseUnknown_var& values, bool withValues) {
  for (QORBrpObject* node : entry.nodes) {
    if (!node) continue;
    const QORListValQORUnicodeString held = node->GetAttributeList();
    if (!withValues) {
      names.Append(held);
      continue;
    }
    for (const QORUnicodeString& name : held) {
      if (names.Locate(name) != 0) continue;
      QORIKnqParm_var kept;
      // Both tests are needed: GetKnqOnNode can also return 1 as a count, with no parameter set.
      if (QORZvrBRepAttributeServices::GetKnqOnNode(node, kept, name) != 1 || !kept) return false;
      names.Append(name);
      values.Append(kept);
      ZvrTraceObject::Trace(kTrace, "Attribute found on import node *%u. Name : %s, Value : %s", node->GetKey(),
                            name.ConvertToChar().c_str(), kept->Show().ConvertToChar().c_str());
    }
  }
  return true;
}

/// The reading of the faces of one feature: one manager, one feature-B-reps cache and one master per
/// feature for the whole list, and the face that first recorded each naming node, so that a face whose
/// read fails can take the names of its twin.
class FaceAttributeReading {
 public:
  // Face positions start at 1, so the vector has one spare slot at index 0, and a twin of 0 means
  // none.
  FaceAttributeReading(QORIZviFtrBRepManagerForZVD* manager, int faces) : manager_(manager), twins_(faces + 1, 0) {}

  /// Reads the attributes of the face at the position into its outputs.
  HRESULT ReadFace(const QORIBRepAccess_var& access, int face, QORListValQORUnicodeString* names,
                   QORListValQORBaseUnknown_var* values) {
    // FindAllAttributes takes the face from the manager, so this must come before it; otherwise
    // the previous face would still be current.
    manager_->SetBRepAccess(QORBaseUnknown_var(access));
    QORListPtrQORBrpObject nodes;
    access->GetNodes(nodes);
    // Done before the read, so that a face that fails already knows its twin and later faces can
    // refer to this one.
    RecordTwin(nodes, face);
    QORZvrNodesAndFeatureList list;
    // Filling the list here lets the faces share the masters and records already built.
    // FindAllAttributes searches for parents itself only if the list is still empty.
    FillParentList(access, nodes, list);
    std::unique_ptr<QORListValQORUnicodeString> found;
    std::unique_ptr<QORListValQORBaseUnknown_var> foundValues;
    const HRESULT result = QORZvrBRepAttributeServices::FindAllAttributes(manager_, found, foundValues, &list, 1);
    list.Clear();
    // On success both handles are set; on failure FindAllAttributes has reset them, so they must
    // not be dereferenced in the other branch.
    if (SUCCEEDED(result)) {
      names[face - 1].Append(*found);
      values[face - 1].Append(*foundValues);
    } else {
      TakeTwinsNames(face, names, values);
    }
    // The failure is still reported when the twin's names were taken, so such a face counts as
    // failed for the caller.
    return result;
  }

 private:
  /// Remembers the face that first recorded one of the nodes as this face's twin.
  void RecordTwin(const QORListPtrQORBrpObject& nodes, int face) {
    for (QORBrpObject* node : nodes) {
      if (!node) continue;
      // The first face to record a key keeps it. If face 1 has nodes 10 and 11 and face 2 has
      // nodes 12 and 11, then 12 is recorded for face 2, 11 is already known, and face 2 gets twin
      // 1. Faces are read in rising order, so a twin taken from another face has already been
      // read.
      const auto [at, inserted] = tags_.emplace(node->GetKey(), face);
      if (!inserted) {
        twins_[face] = at->second;
        return;
      }
    }
  }

  /// One entry (ancestor, master) per ancestor of the face's nodes, each master's record built once, and the
  /// entries of the specific elements and sketches among them.
  void FillParentList(const QORIBRepAccess_var& access, const QORListPtrQORBrpObject& nodes,
                      QORZvrNodesAndFeatureList& list) {
    QORINamingContext_var context;
    QORZvrBRepAttributeServices::GetNamingContext(access, context);
    QORListPtrQORBrpObject ancestors;
    for (QORBrpObject* node : nodes) {
      // The expansion bound applies per node, as the counter restarts for each one, while the
      // ancestors gather in a single list.
      int counter = 0;
      QORZvrBRepAttributeServices::SearchGranFathers(node, ancestors, counter,
                                                     QORZvrBRepAttributeServices::kAttributes);
    }
    ancestors.RemoveDuplicates();
    for (QORBrpObject* node : ancestors) {
      const QORISpecObject_var master = MasterOf(QORZvrBRepAttributeServices::GetSpec(node, context));
      if (!master) continue;
      // A master met for an earlier face or ancestor keeps its record, so the costly collection of
      // its nodes is not repeated.
      if (cache_.Locate(master) == 0)
        if (QORZvrFtrBrepsAndFeature* record =
                cache_.GetRecord(cache_.FindOrCreate(master, QORZvrBRepAttributeServices::kAttributes)))
          record->InitialiseLesNoeudsDeMesFtrsBrep(QORZvrBRepAttributeServices::kAttributes, manager_);
      auto entry = std::make_unique<QORZvrNodesAndFeature>(node, master);
      // AddEntry can take the entry over, so the nodes needed by the next call are copied first.
      const QORListPtrQORBrpObject entryNodes = entry->nodes;
      list.AddEntry(entry, cache_, QORZvrBRepAttributeServices::kAttributes);
      QORZvrAddSpecificElementParents(list, entryNodes, master, context);
    }
  }

  /// The feature's master, asked once per feature in the reading.
  QORISpecObject_var MasterOf(const QORISpecObject_var& feature) {
    if (!feature) return QORISpecObject_var();
    const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
    auto known = masters_.find(number);
    // A null master is stored as well, so a feature without one is not asked again.
    if (known == masters_.end()) known = masters_.emplace(number, QORZvrMasterOf(feature)).first;
    return known->second;
  }

  /// A failed face shows the names and values its twin found, when it found any.
  void TakeTwinsNames(int face, QORListValQORUnicodeString* names, QORListValQORBaseUnknown_var* values) const {
    // The outputs are emptied first, so a failed face shows either its twin's complete result or
    // nothing.
    names[face - 1].RemoveAll();
    values[face - 1].RemoveAll();
    if (const int twin = twins_[face]; twin != 0 && !names[twin - 1].IsEmpty()) {
      names[face - 1].Append(names[twin - 1]);
      values[face - 1].Append(values[twin - 1]);
    }
  }

  // Not owned: the caller's handle must keep the manager alive for as long as the reading.
  QORIZviFtrBRepManagerForZVD* manager_;
  // The records of the masters' attribute B-rep features, shared by the parent lists of all the
  // faces read.
  QORZvrFtrBrepsAndFeatureList cache_;
  // Naming node key to the position of the face that first recorded it.
  std::map<std::uint32_t, int> tags_;
  // Feature number to its master, null included.
  std::map<std::uint32_t, QORISpecObject_var> masters_;
  // For each face position, the position of its twin, or 0.
  std::vector<int> twins_;
};

}  // namespace

// Has two uses. With a name, it decodes that attribute into the parameter and returns 1, or
// returns 0 and leaves the parameter null. With an empty name, it returns how many attributes the
// node lists and leaves the parameter alone. A parameter that is already set is not overwritten,
// and the answer is then 0.
int QORZvrBRepAttributeServices::GetKnqOnNode(QORBrpObject* node, QORIKnqParm_var& parameter,
                                              const QORUnicodeString& name) {
  if (!node || parameter) return 0;
  if (name.IsEmpty()) return node->GetAttributeList().Size();
  _SEQUENCE_octet data;
  if (FAILED(node->GetData(QORMfGeomGPReportData::KnqKey(name), data))) return 0;
  QORIKnqParm_var decoded;
  // Decoding goes to a local first, so the caller's parameter changes only once there is something
  // to give.
  if (FAILED(QORMfGeomGPReportData::DecodeKnqParm(decoded, data)) || !decoded) return 0;
  parameter = decoded;
  return 1;
}

// Goes through the parent list in order and gathers names, with values when asked. If the first
// entry holds A=1 and B=2 and the second B=3 and C=4, the result is A=1, B=2, C=4. On a failed
// search both handles are reset, so the caller reads them only after success; finding no attribute
// at all is a failure too.
HRESULT QORZvrBRepAttributeServices::FindAllAttributes(QORIZviFtrBRepManagerForZVD* manager,
                                                       std::unique_ptr<QORListValQORUnicodeString>& names,
                                                       std::unique_ptr<QORListValQORBaseUnknown_var>& values,
                                                       QORZvrNodesAndFeatureList* list, int withValues) {
  QORIBRepAccess_var access;
  if (manager) manager->GetBRepAccess(access);
  if (!manager || !access || !list) return E_INVALIDARG;
  // Names passed in are kept while values are emptied. As the two sizes are compared at the end, a
  // caller asking for values passes no names or an empty list.
  if (!names) names = std::make_unique<QORListValQORUnicodeString>();
  if (values)
    values->RemoveAll();
  else
    values = std::make_unique<QORListValQORBaseUnknown_var>();
  if (list->Size() == 0) FindParents(access, *list, kAttributes);
  ZvrTraceObject::Trace(kTrace, "%s", "QORZvrBRepAttributeServices::FindAllAttributes in");
  HRESULT result = S_OK;
  try {
    for (int position = 1; position <= list->Size() && result == S_OK; ++position) {
      const QORZvrNodesAndFeature* entry = list->Get(position);
      // Entries of inactive features are skipped, so their attributes neither appear nor hide
      // those of later entries.
      if (!entry || IsInactive(entry->feature)) continue;
      bool read = true;
      // The two flags are independent, and an entry may hold attributes in both places. The B-rep
      // feature is read first, so its value wins over the one on the entry's own nodes.
      if (entry->TestFlag(QORZvrNodesAndFeature::AttributesOnBRep) == S_OK)
        read = ReadFromBRepFeature(manager, list, *entry, *names, *values, withValues != 0);
      if (read && entry->TestFlag(QORZvrNodesAndFeature::AttributesOnNodes) == S_OK)
        read = ReadFromNodes(*entry, *names, *values, withValues != 0);
      if (!read) result = E_UNEXPECTED;
    }
  } catch (const QORThrown& error) {
    error.Flush();
    result = E_FAIL;
  }
  ZvrTraceObject::Trace(kTrace, "%s", "QORZvrBRepAttributeServices::FindAllAttributes out");
  if (SUCCEEDED(result)) {
    if (!withValues) {
      names->RemoveDuplicates();
      // The values stay empty in this mode, so only the names decide the outcome.
      if (names->IsEmpty()) result = E_FAIL;
    } else if (names->Size() != values->Size() || names->IsEmpty()) {
      result = E_FAIL;
    }
  }
  if (FAILED(result)) {
    names.reset();
    values.reset();
  }
  return result;
}

// Reads faces that belong together with one manager, made from the first feature found among them.
// Both arrays need a list for each face position; a null face is passed over and leaves its lists
// untouched.
HRESULT QORZvrBRepAttributeServices::GetAttributesOnFacesInternal(const QORListPtrQORIBRepAccess& faces,
                                                                  QORListValQORUnicodeString* names,
                                                                  QORListValQORBaseUnknown_var* values) {
  constexpr QORTrail trail{"QORZvrBRepAttributeServices::GetAttributesOnFacesInternal"};
  if (faces.IsEmpty()) return trail.Fail(100);
  QORIZviFtrBRepManagerForZVD_var manager;
  const QORISpecObject_var first = QORZvrFirstFeatureOf(faces);
  if (!first || FAILED(QORZvrMakeAttributeManager(QORBaseUnknown_var(first), kAttributeManager, manager)) || !manager)
    return trail.Fail(200);
  FaceAttributeReading reading(manager.Get(), faces.Size());
  int asked = 0, failedCount = 0;
  // This value stands if all the faces are null: none has failed then, but nothing was read
  // either.
  HRESULT last = E_FAIL;
  for (int face = 1; face <= faces.Size(); ++face) {
    if (!faces[face]) continue;
    ++asked;
    last = reading.ReadFace(faces[face], face, names, values);
    if (FAILED(last)) ++failedCount;
  }
  if (failedCount == 0) return last;
  // With three faces asked, one failure gives S_FALSE and three give E_FAIL.
  return failedCount == asked ? E_FAIL : S_FALSE;
}

// Splits the faces by feature, reads the groups one after another and puts the results back at the
// faces' own positions. Both arrays must hold at least as many lists as there are faces. Results
// are appended, so whatever the lists held before stays.
HRESULT QORZvrBRepAttributeServices::GetAttributesOnFaces(const QORListPtrQORIBRepAccess& faces,
                                                          QORListValQORUnicodeString* names,
                                                          QORListValQORBaseUnknown_var* values) {
  constexpr QORTrail trail{"QORZvrBRepAttributeServices::GetAttributesOnFaces"};
  if (faces.IsEmpty()) return trail.Fail(100, E_INVALIDARG);
  if (!names || !values) return trail.Fail(150, E_INVALIDARG);
  // Faces of one feature are read together, groups in the order of their first face.
  std::vector<std::uint32_t> order;
  // The map sorts by feature number, so the vector above keeps the order of first appearance.
  // Faces of features 7, 3, 7 give the order 7, 3 and the groups {1, 3} and {2}.
  std::map<std::uint32_t, std::vector<int>> groups;
  for (int face = 1; face <= faces.Size(); ++face) {
    // A null face or one without a feature fails the whole call here, before any output is
    // touched.
    if (!faces[face]) return trail.Fail(200);
    const QORISpecObject_var feature = faces[face]->GetFeature();
    if (!feature) return trail.Fail(300);
    const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
    auto& group = groups[number];
    if (group.empty()) order.push_back(number);
    group.push_back(face);
  }
  for (const std::uint32_t number : order) {
    const std::vector<int>& group = groups[number];
    QORListPtrQORIBRepAccess members;
    for (const int face : group) members.Append(faces[face]);
    std::vector<QORListValQORUnicodeString> groupNames(group.size());
    std::vector<QORListValQORBaseUnknown_var> groupValues(group.size());
    // The status is left aside: one group's failure does not stop the others, and the final answer
    // comes from the names obtained.
    GetAttributesOnFacesInternal(members, groupNames.data(), groupValues.data());
    for (std::size_t index = 0; index < group.size(); ++index) {
      // Groups hold positions from 1 and the arrays count from 0. In the group {1, 3}, index 1 is
      // face 3, whose results go to names[2].
      names[group[index] - 1].Append(groupNames[index]);
      values[group[index] - 1].Append(groupValues[index]);
    }
  }
  int withAttributes = 0;
  for (int face = 1; face <= faces.Size(); ++face)
    if (!names[face - 1].IsEmpty()) ++withAttributes;
  // With three faces, names on all three give S_OK, on two S_FALSE and on none E_FAIL. A face that
  // took its twin's names counts as having attributes.
  if (withAttributes == faces.Size()) return S_OK;
  return withAttributes == 0 ? E_FAIL : S_FALSE;
}
