// The relations of a container that an object drives.

#include "Host/Knowledge/QORKnqParmServices.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"

namespace {

// Finds the relations in a feature's container that take a given object as input.
// ImpactedRelations gets the container's factory and tests the inputs of each relation with Reads,
// which compares identities because one object can be reached through different interface
// pointers. With mode 1 an input also counts when the object is its direct owner, so a feature
// matches through its parameters.
bool Reads(const QORBaseUnknown_var& input, const QORBaseUnknown* object, int mode) {
  if (!input) return false;
  if (input.Get()->Identity() == object->Identity()) return true;
  const auto naming = mode == 1 ? As<QORIKnqNaming>(input) : QORIKnqNaming_var();
  const QORBaseUnknown_var owner = naming ? naming->GetOwner() : QORBaseUnknown_var();
  return owner && owner.Get()->Identity() == object->Identity();
}

}  // namespace

std::unique_ptr<QORListValQORBaseUnknown_var> QORKnqParmServices::ImpactedRelations(QORBaseUnknown* object, int mode) {
  const auto feature = As<QORISpecObject>(object);
  const auto factory = feature ? As<QORIKnqParmFactory>(feature->GetFeatContainer()) : QORIKnqParmFactory_var();
  if (!factory) return nullptr;
  auto impacted = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const QORBaseUnknown_var& candidate : factory->ListRelations()) {
    const auto relation = As<QORIKnqRelation>(candidate);
    if (!relation) continue;
    for (const QORBaseUnknown_var& input : relation->GetInputs())
      if (Reads(input, object, mode)) {
        impacted->Append(candidate);
        // One matching input is enough; going on would list the relation again for each further
        // match.
        break;
      }
  }
  // No match gives null, the same answer as an object without a factory, so a list that is
  // returned has at least one item.
  if (impacted->IsEmpty()) return nullptr;
  return impacted;
}
