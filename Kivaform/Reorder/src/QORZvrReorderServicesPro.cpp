// Whether a group of features, with their contents, can move without touching the features outside it; shared
// with the ordered operation of bodies.

#include "Kivaform/Reorder/QORZvrReorderServicesPro.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

namespace {

// Goes from the feature to its container, then to the part and its direct children; a missing link
// in that chain gives an empty list. IsGroupAutonomous uses the result as the objects a group may
// be linked to without being tied to the outside.
QORListValQORBaseUnknown_var DirectChildrenOfPart(const QORBaseUnknown_var& first) {
  QORListValQORBaseUnknown_var children;
  const auto feature = As<QORISpecObject>(first);
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  const auto part = container ? As<QORIDescendants>(container->GetPart()) : QORIDescendants_var();
  if (part)
    for (const auto& child : part->GetDirectChildren("QORISpecObject")) children.Append(child);
  return children;
}

// The first kind that matches decides: an ordered set gives its content, a boolean operation that
// of its body, a geometrical element its own on-the-fly features. Any other object gives an empty
// list.
QORListValQORBaseUnknown_var ContentOf(const QORBaseUnknown_var& object) {
  QORListValQORBaseUnknown_var content;
  if (QORZvrSetServices::IsAnOrderedSet(object, 0) == S_OK) {
    QORZvrReorderGraphServices::GetAllContent(object, content);
  } else if (const auto operation = As<QORIPrtBooleanOperation>(object)) {
    if (const QORISpecObject_var body = operation->GetBody()) QORZvrReorderGraphServices::GetAllContent(body, content);
  } else if (As<QORIGeometricalElement>(object)) {
    const auto feature = As<QORISpecObject>(object);
    QORListValQORISpecObject_var made;
    QORMfGraphServices::ContainsOnTheFlyFeatures(feature, made);
    // The graph service may list features that belong elsewhere, so only those aggregated by this
    // feature are kept.
    for (const auto& child : made)
      if (QORMfGraphServices::IsAggregatedBy(child, feature)) content.Append(child);
  }
  return content;
}

/// Each object followed by its contents, each once.
QORListValQORBaseUnknown_var ExpandGroup(const QORListValQORBaseUnknown_var& objects) {
  // With A containing B and both given, the group is A, B: the second B is not appended again,
  // though its own content is still expanded.
  QORListValQORBaseUnknown_var group;
  for (const auto& object : objects) {
    if (!group.Locate(object)) group.Append(object);
    for (const auto& content : ContentOf(object))
      if (!group.Locate(content)) group.Append(content);
  }
  return group;
}

bool LinksOutside(const QORBaseUnknown_var& member, const QORListValQORBaseUnknown_var& group,
                  const QORListValQORBaseUnknown_var& partChildren) {
  // A solid depends on its place in its father, so it can go only when the father goes too; this
  // is tested before any other link.
  if (IsASolid(member)) {
    const auto feature = As<QORISpecObject>(member);
    const QORISpecObject_var father = feature ? feature->GetFather() : QORISpecObject_var();
    if (!group.Locate(father)) return true;
  }
  const auto analyse = As<QORIStructureAnalyse>(member);
  // Without structure analysis no parent or child can be found, so the member counts as free of
  // links.
  if (!analyse) return false;
  QORListValQORBaseUnknown_var related;
  // Parents and children go into one list because a link in either direction is enough to hold the
  // group back.
  analyse->AnalyseParents(QORBaseUnknown::InterfaceName(), related);
  analyse->AnalyseChildren(QORBaseUnknown::InterfaceName(), related);
  for (const auto& other : related)
    if (other && !group.Locate(other) && !partChildren.Locate(other)) return true;
  return false;
}

}  // namespace

// S_OK when the group can move alone, S_FALSE when a member is linked outside, E_FAIL on a thrown
// error. S_FALSE passes a FAILED() test, so compare with S_OK.
HRESULT QORZvrReorderServicesPro::IsGroupAutonomous(const QORListValQORBaseUnknown_var& objects) {
  if (objects.IsEmpty()) return S_OK;
  try {
    // Positions start at 1, and the test for an empty list above makes this access valid. The part
    // is taken from the first object alone and serves for the whole group.
    const QORListValQORBaseUnknown_var partChildren = DirectChildrenOfPart(objects[1]);
    // The group is completed before any member is tested; otherwise a link to a member added later
    // would look like a link outside.
    const QORListValQORBaseUnknown_var group = ExpandGroup(objects);
    for (const auto& member : group)
      if (LinksOutside(member, group, partChildren)) return S_FALSE;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}
