// The colour and attribute B-rep features of one master feature with the naming nodes each designates, kept
// for one call of the attribute services, and the list of those records found by feature.

#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr int kAttributes = 0;
constexpr int kColours = 4;
constexpr const char* kColourKey = "FeatureForColor";
constexpr const char* kAttributeKey = "FeatureForAttributes";
/// Aggregation modes of the owner of visual properties.
constexpr int kColourOwner = 0;
constexpr int kAttributeOwner = 1;

// A null feature gives 0, and 0 counts as no number: the node table below takes no entry under it
// and GetNodesOfBRepFeature refuses it.
std::uint32_t NumberOf(const QORISpecObject_var& feature) {
  return feature ? QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature)) : 0;
}

bool HasPropertyKey(const QORISpecObject_var& candidate, const char* key) {
  const auto property = As<QORIProperty>(candidate);
  return property && property->HasProperty(key);
}

}  // namespace

// Only the list of the given type is filled, in the order of the candidates; the other one stays
// empty, and a type other than 0 or 4 leaves both empty. A record made for attributes therefore
// finds no colour feature later.
QORZvrFtrBrepsAndFeature::QORZvrFtrBrepsAndFeature(const QORListValQORISpecObject_var& candidates,
                                                   const QORISpecObject_var& feature, int type)
    : feature_(feature) {
  for (const auto& candidate : candidates) {
    if (type == kAttributes && HasPropertyKey(candidate, kAttributeKey)) attributeFeatures_.Append(candidate);
    if (type == kColours && HasPropertyKey(candidate, kColourKey)) colourFeatures_.Append(candidate);
  }
}

QORZvrFtrBrepsAndFeature::~QORZvrFtrBrepsAndFeature() = default;

// A type that is neither attributes nor colours has no list, so callers have to test for null.
QORListValQORISpecObject_var* QORZvrFtrBrepsAndFeature::ListOf(int type) {
  if (type == kAttributes) return &attributeFeatures_;
  if (type == kColours) return &colourFeatures_;
  return nullptr;
}

// Takes out the first feature equal to the given one and stops there, because the removal shifts
// the positions that the loop is counting. A null feature or unknown type changes nothing.
void QORZvrFtrBrepsAndFeature::RemoveBRepFeature(const QORISpecObject_var& brep, int type) {
  QORListValQORISpecObject_var* list = ListOf(type);
  if (!list || !brep) return;
  for (int position = 1; position <= list->Size(); ++position)
    if ((*list)[position] && (*list)[position]->IsEqual(brep.Get())) {
      list->RemovePosition(position);
      return;
    }
}

// Every type but colours falls to the attribute nodes, so the type has to be checked before the
// call, as GetNodesOfBRepFeature does.
const std::unique_ptr<QORZvrFtrBrepsAndFeature::Nodes>& QORZvrFtrBrepsAndFeature::NodesOf(int type) const {
  return type == kColours ? colourNodes_ : attributeNodes_;
}

// Resolves the features of one list once and keeps their nodes for GetNodesOfBRepFeature. A second
// call for a type whose nodes are already held fails, so that lists handed out by pointer are not
// replaced under their users. An unknown type is accepted and does nothing.
HRESULT QORZvrFtrBrepsAndFeature::InitialiseLesNoeudsDeMesFtrsBrep(int type, QORIZviFtrBRepManagerForZVD* manager) {
  constexpr QORTrail trail{"QORZvrFtrBrepsAndFeature::InitialiseLesNoeudsDeMesFtrsBrep"};
  if (!manager) return trail.Fail(100);
  if (type == kAttributes) {
    if (attributeNodes_) return trail.Fail(200);
    attributeBuilt_ = attributeFeatures_.Size();
  } else if (type == kColours) {
    if (colourNodes_) return trail.Fail(300);
    colourBuilt_ = colourFeatures_.Size();
  } else {
    return S_OK;
  }
  // With both counts at 0 no nodes are stored, so a later lookup fails and this method may be
  // called again.
  if (attributeBuilt_ == 0 && colourBuilt_ == 0) return S_OK;
  // Colour features resolve in both views, attribute features in the default one.
  const bool colours = type == kColours;
  const int count = colours ? colourBuilt_ : attributeBuilt_;
  const QORListValQORISpecObject_var& features = colours ? colourFeatures_ : attributeFeatures_;
  // The nodes are built aside and stored in the member only after the loop, so the member is null
  // or complete.
  auto nodes = std::make_unique<Nodes>(count);
  for (int position = 1; position <= count; ++position) {
    const QORISpecObject_var& brep = features[position];
    // The feature list counts from 1 and the node lists from 0: the feature at position 3 has its
    // nodes in lists[2], and the table holds 2 under its number.
    manager->GetNodesOfBRepFeature(As<QORIMfBRep>(brep), nodes->lists[position - 1], colours ? 2 : 1);
    // A feature without number still has its list filled, but no lookup by number can reach it.
    if (const std::uint32_t number = NumberOf(brep)) nodes->table.Put(number, position - 1);
  }
  (colours ? colourNodes_ : attributeNodes_) = std::move(nodes);
  return S_OK;
}

// Finds the nodes through the feature's number, without resolving again;
// InitialiseLesNoeudsDeMesFtrsBrep has to have run for this type. The list handed out still
// belongs to the record and must not be deleted or used after it.
HRESULT QORZvrFtrBrepsAndFeature::GetNodesOfBRepFeature(const QORISpecObject_var& brep, int type,
                                                        QORListPtrQORBrpObject*& nodes) const {
  nodes = nullptr;
  if (type != kAttributes && type != kColours) return E_FAIL;
  const std::unique_ptr<Nodes>& built = NodesOf(type);
  if (!built) return E_FAIL;
  const std::uint32_t number = NumberOf(brep);
  if (number == 0) return E_FAIL;
  // Positions in this table start at 0, so -1 marks a feature that was not found.
  int position = -1;
  if (!built->table.Find(number, position) || position < 0) return E_FAIL;
  nodes = &built->lists[position];
  // An empty list is a failure although the pointer is set, so the result has to be tested, not
  // the pointer alone.
  return nodes->IsEmpty() ? E_FAIL : S_OK;
}

// Works in two steps: the manager finds the access that owns the visual properties of the face,
// then looks in this record's list for the feature matching that owner. Finding no match returns
// the result of the first step, which may be a success, so callers have to test `brep` as well.
HRESULT QORZvrFtrBrepsAndFeature::FindMatchingBRepFeature(const QORBaseUnknown_var& face, int type,
                                                          QORIZviFtrBRepManagerForZVD* manager, QORIMfBRep_var& brep,
                                                          int matchMode) {
  if (!face || !manager) return E_INVALIDARG;
  manager->SetBRepAccess(face);
  QORZvrVisPropOwner owner;
  const HRESULT result =
      manager->GetFeatureForVisProperties(owner, type == kAttributes ? kAttributeOwner : kColourOwner, 0);
  if (FAILED(result) || !owner.access) return result;
  QORListValQORISpecObject_var* candidates = ListOf(type);
  if (!candidates) return result;
  // The manager searches from its current access, so it is moved from the face to the owner before
  // the search and is left there on return.
  manager->SetBRepAccess(QORBaseUnknown_var(owner.access));
  const int position = manager->FindBRepFeatureInList(feature_, *candidates, type, matchMode);
  if (position <= 0) return result;
  brep = As<QORIMfBRep>((*candidates)[position]);
  // A matched feature leaves the list, so the same record cannot give it a second time.
  candidates->RemovePosition(position);
  return S_OK;
}

QORZvrFtrBrepsAndFeatureList::~QORZvrFtrBrepsAndFeatureList() = default;

// Positions start at 1 and anything outside the list gives null, so the 0 of a failed Locate or
// FindOrCreate can be passed straight in. The list keeps ownership of the record.
QORZvrFtrBrepsAndFeature* QORZvrFtrBrepsAndFeatureList::GetRecord(int position) const {
  return position >= 1 && position <= Size() ? records_[position - 1].get() : nullptr;
}

HRESULT QORZvrFtrBrepsAndFeatureList::Append(std::unique_ptr<QORZvrFtrBrepsAndFeature> record) {
  if (!record) return E_INVALIDARG;
  records_.push_back(std::move(record));
  return S_OK;
}

// The table by number is tried first; a feature it does not know is then compared with the feature
// of each record. 0 means not found.
int QORZvrFtrBrepsAndFeatureList::Locate(const QORISpecObject_var& feature) const {
  if (!feature) return 0;
  int position = 0;
  if (table_.Find(NumberOf(feature), position) && position != 0) return position;
  for (int each = 1; each <= Size(); ++each)
    if (const QORISpecObject_var& held = records_[each - 1]->GetFeature(); held && held->IsEqual(feature.Get()))
      return each;
  return 0;
}

// Returns the position of the record of the feature's master, creating it from the master's B-rep
// children when there is none. The type counts only at creation: a record found again keeps the
// lists it was created with.
int QORZvrFtrBrepsAndFeatureList::FindOrCreate(const QORISpecObject_var& feature, int type) {
  if (!feature) return 0;
  int position = 0;
  if (table_.Find(NumberOf(feature), position) && position != 0) return position;
  // The record is the master's: a feature without master has none.
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  if (!master) return 0;
  // The master may already have a record through another of its features; a second one would split
  // its lists.
  if (const int held = Locate(master)) return held;
  const auto descendants = As<QORIDescendants>(master);
  const QORListValQORISpecObject_var candidates =
      descendants ? descendants->GetAllChildren(QORIMfBRep::InterfaceName()) : QORListValQORISpecObject_var();
  Append(std::make_unique<QORZvrFtrBrepsAndFeature>(candidates, master, type));
  position = Size();
  // The position is stored for the feature and for its master, so the next request for either
  // skips the search for the master.
  table_.Put(NumberOf(feature), position);
  if (const std::uint32_t masterNumber = NumberOf(master); masterNumber != 0 && masterNumber != NumberOf(feature))
    table_.Put(masterNumber, position);
  return position;
}

void QORZvrFtrBrepsAndFeatureList::Empty(int flag) {
  // The cache owns its records: emptied without deletion they would be lost, so flag 0 empties their lists
  // first and they go with the cache all the same.
  if (flag != 1)
    for (auto& record : records_) record->EmptyLists();
  // Records and table go together, since the table holds positions in the records. Pointers
  // obtained from GetRecord end here.
  records_.clear();
  table_.RemoveAll();
}
