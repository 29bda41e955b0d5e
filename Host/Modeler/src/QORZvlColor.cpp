/*
 * Answers questions on live shapes and node colours by climbing from a feature through its
 * fathers. The live-shape search goes on through all enclosing structures until one lists the
 * feature, while the colour search ends at the first object that states a behaviour. Both stop
 * after 10000 steps, so a loop of fathers cannot hang them.
 */
#include "Host/Modeler/QORZvlColor.h"

#include <iterator>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/QORIZviLiveStructure.h"

int QORZvlColor::BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return 0;
  int depth = 0;
  for (QORISpecObject_var father = spec->GetFather(); father && depth < 10000; father = father->GetFather(), ++depth) {
    const auto structure = As<QORIZviLiveStructure>(father);
    if (!structure) continue;
    QORListValQORISpecObject_var live;
    // A structure that cannot give its list is passed over and the climb goes on.
    if (FAILED(structure->GetLiveFeatures(live))) continue;
    for (const QORISpecObject_var& member : live)
      if (member == spec) return 1;
  }
  return 0;
}

namespace {
/// The graphic-property behaviour of a part whose colours live on naming nodes.
constexpr int kGPOnNodes = 2;
constexpr int kMaxDepth = 10000;
}  // namespace

unsigned char QORZvlColor::COLORS_ON_NODES(const QORBaseUnknown_var& feature) {
  QORBaseUnknown_var object = feature;
  for (int depth = 0; object && depth < kMaxDepth; ++depth) {
    if (const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(object)) {
      int behaviour = 0;
      // The nearest object with this interface decides, even if its call fails: the answer is then
      // 0.
      return behaviours->GetGPBehavior(behaviour) == S_OK && behaviour == kGPOnNodes ? 1 : 0;
    }
    const auto spec = As<QORISpecObject>(object);
    object = spec ? QORBaseUnknown_var(spec->GetFather()) : QORBaseUnknown_var();
  }
  return 0;
}

// Priority 2 becomes 40; values from 6 up, such as 60, pass unchanged, so converting twice does no
// harm.
std::uint16_t QORZvlColor::ManagePriorityLegacy(std::uint16_t priority) {
  // Earlier releases: 1 a set, 2 a feature, 3 the node itself, 4 a live-shape delegate, 5 a sub-element.
  static constexpr std::uint16_t kLegacy[] = {0, 20, 40, 60, 70, 80};
  return priority < std::size(kLegacy) ? kLegacy[priority] : priority;
}
