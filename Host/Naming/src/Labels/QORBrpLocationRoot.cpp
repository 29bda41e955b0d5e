// The location tree of a feature's label: reading it from the feature and writing the label back.

#include "Host/Naming/QORBrpLocationRoot.h"

#include <functional>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"

namespace {

// Keeps a label on a feature as two attributes, its text as octets and the list of features it
// names. Reading builds a location tree in which equal items are one object, then gives each
// location the position of its feature in that list. Writing replaces both attributes. Going from
// a location to a new feature passes through the label text, and the new feature is removed again
// if its label cannot be stored.
constexpr const char* kLabelAttribute = "_Label";
constexpr const char* kSpecListAttribute = "_SpecList";
/// The features that keep a location apart from any B-rep feature.
constexpr const char* kLocationStartUp = "GNLocationLabel";

/// The features of the list, by number; a number of 0 for an entry that is no feature.
QORList<std::int32_t> NumbersOf(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key) {
  // The 0 holds the place of an entry without a feature, so later entries keep their list
  // positions.
  QORList<std::int32_t> numbers;
  const int size = key ? access->GetListSize(key) : 0;
  for (int position = 1; position <= size; ++position) {
    const QORISpecObject_var feature = access->GetSpecObject(key, position);
    numbers.Append(feature ? feature->GetUniqueIdentifier() : 0);
  }
  return numbers;
}

/// Gives every location of the tree the position of its feature in the list, each location once.
void IndexLocations(QORBrpLocation& location, const QORList<std::int32_t>& numbers,
                    std::vector<const QORBrpLocation*>& done) {
  // Shared locations are reached along several paths; one already in the list has its index and
  // children handled.
  for (const QORBrpLocation* seen : done)
    if (seen == &location) return;
  done.push_back(&location);
  const std::uint32_t number = location.GetFeatureId();
  // Number 0 is not looked up, because it would match the placeholder of an entry that is no
  // feature. With numbers 12, 0, 40, a location of feature 40 gets 3, and one whose feature is
  // absent gets 0.
  location.SetIndex(number ? numbers.Locate(static_cast<std::int32_t>(number)) : 0);
  const int count = location.IsAModification() ? location.GetNbParents() : location.GetNbIdentifiers();
  for (int position = 1; position <= count; ++position) {
    QORBrpLocation* child =
        location.IsAModification() ? location.GetParent(position) : location.GetIdentifier(position);
    if (child) IndexLocations(*child, numbers, done);
  }
}

}  // namespace

using namespace QORAttr;

QOR_DECLARE_STARTUPS(GNLocationLabels,
                     {kLocationStartUp,
                      "",
                      "",
                      "",
                      {{kLabelAttribute, Octets, 0, Neutral}, {kSpecListAttribute, List, Specobject, Neutral}}});

std::unique_ptr<QORBrpLocationRoot> QORBrpLocationRoot::FromFeature(const QORISpecObject_var& feature) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var labelKey = AttributeKeyOf(access, kLabelAttribute);
  // A feature without the attribute, without a value or with an unreadable label gives null.
  if (!labelKey || !access->TestAttributeValue(labelKey)) return nullptr;
  const QOROctets octets = access->GetOctets(labelKey);
  QORGNLabel label;
  if (!QORGNLabel::Read(std::string(octets.begin(), octets.end()), label)) return nullptr;

  auto root = QORMake<QORBrpLocation>(std::move(label));
  QORBrpLocation::SharedItems shared;
  // Has to be the first access to the tree: indexing would otherwise read it without the map, and
  // equal items would stay separate objects.
  root->ReadTree(&shared);
  std::vector<const QORBrpLocation*> done;
  // Without a feature list the numbers are empty, and every location gets index 0.
  IndexLocations(*root, NumbersOf(access, access->GetAttrKey(kSpecListAttribute)), done);
  return std::make_unique<QORBrpLocationRoot>(root);
}

HRESULT QORBrpLocationRoot::WriteFeatureLabel(const QORISpecObject_var& feature, const QORGNLabel& label,
                                              const QORListValQORISpecObject_var& features) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  if (!access) return E_FAIL;
  const QORISpecAttrKey_var labelKey = access->GetAttrKey(kLabelAttribute);
  const QORISpecAttrKey_var listKey = access->GetAttrKey(kSpecListAttribute);
  // Both keys are checked before anything is written, so a feature lacking either attribute stays
  // unchanged.
  if (!labelKey || !listKey) return E_FAIL;
  const std::string text = label.Write();
  if (FAILED(access->SetOctets(labelKey, QOROctets(text.begin(), text.end())))) return E_FAIL;
  // Clears the old entries first, so that a shorter new list leaves no tail of the previous one.
  access->UnsetAttributeValue(listKey);
  for (int position = 1; position <= features.Size(); ++position)
    if (FAILED(access->SetSpecObject(listKey, features[position].Get(), position))) return E_FAIL;
  return S_OK;
}

std::unique_ptr<QORBrpLocationRoot> QORBrpLocationFromFeature(const QORISpecObject_var& feature) {
  return QORBrpLocationRoot::FromFeature(feature);
}

QORISpecObject_var QORBrpFeatureFromLocation(const QORBrpLocation_var& location, const QORIContainer_var& container) {
  if (!location || !container) return {};
  QORString text;
  QORListValQORBaseUnknown_var objects;
  // Yields the text and the features it names in order of first mention; that order becomes the
  // stored list.
  if (FAILED(location->GetString(text, objects, container.Get()))) return {};
  QORGNLabel label;
  // The written text is parsed back, so the stored label is one that the reader accepts.
  if (!QORGNLabel::Read(std::string(text.CastToCharPtr()), label)) return {};
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kLocationStartUp, kLocationStartUp, container);
  if (!startUp) return {};
  const QORISpecObject_var feature = startUp->Instanciate(QORUnicodeString(kLocationStartUp), container, 0);
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : objects)
    if (const auto spec = As<QORISpecObject>(object)) features.Append(spec);
  if (SUCCEEDED(QORBrpLocationRoot::WriteFeatureLabel(feature, label, features))) return feature;
  // The label may already be written when a list entry fails, so the new feature is removed and
  // not left half filled.
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
  return {};
}
