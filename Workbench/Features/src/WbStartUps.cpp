// The start-ups of the workbench's features: a sketch of named elements, the form features that turn a
// sketch profile into a solid, the boolean of two bodies, and the reference to a face, an edge or a vertex
// of a body's result. Each is a kind of the modeler's own type
// ("PRTSketch", "Prism", "Revol", "BooleanOperation"), so that the library treats it as one. Their dimensions
// are inputs, so that changing one puts the feature and all that follows it out of date.

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/QORMfAttributeNames.h"
#include "Workbench/Features/WbNames.h"

using namespace QORAttr;

QOR_DECLARE_STARTUPS(WorkbenchFeatures,
                     {Workbench::kSketchType,
                      "",
                      "",
                      "PRTSketch",
                      {{Workbench::kSupport, Specobject, 0, In},
                       {Workbench::kPlacement, List, Double, In},
                       {Workbench::kElementNames, List, String, In},
                       {Workbench::kElementShapes, List, Double, In},
                       {Workbench::kElementCounters, List, Integer, Neutral}}},
                     {Workbench::kPadType,
                      "",
                      "",
                      "Prism",
                      {{Workbench::kProfile, Specobject, 0, In},
                       {Workbench::kLength, Double, 0, In},
                       {Workbench::kSolid, Component, 0, Neutral}}},
                     {Workbench::kPocketType,
                      "",
                      "",
                      "Prism",
                      {{Workbench::kProfile, Specobject, 0, In},
                       {Workbench::kLength, Double, 0, In},
                       {Workbench::kSolid, Component, 0, Neutral}}},
                     {Workbench::kRevolutionType,
                      "",
                      "",
                      "Revol",
                      {{Workbench::kProfile, Specobject, 0, In},
                       {Workbench::kAngle, Double, 0, In},
                       {Workbench::kAxis, List, Double, In},
                       {Workbench::kSolid, Component, 0, Neutral}}},
                     {Workbench::kBooleanType,
                      "",
                      "",
                      "BooleanOperation",
                      {{Workbench::kOperand, Specobject, 0, In},
                       {Workbench::kOperation, Integer, 0, In},
                       {Workbench::kSolid, Component, 0, Neutral}}},
                     {Workbench::kReferenceType,
                      "",
                      "",
                      "MechanicalFeature",
                      {{Workbench::kSupport, Specobject, 0, In},
                       {Workbench::kContext, Specobject, 0, In},
                       {Workbench::kSelector, String, 0, In}}});
