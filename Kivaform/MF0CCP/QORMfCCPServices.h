#pragma once
// Services of the modeler's copy and paste: the frame's copy-paste editor, the paste target it gives, the
// conversion of pasted paths into features, and the inclusion of a pasted feature in a set.

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfCCPServices {
 public:
  QORMfCCPServices() = delete;
  /// The frame's copy-paste editor management; null when it cannot be made.
  static QORIZviCCPEditorManagement_var GetCCPEditorManagement();
  /// The path of the object pasted onto in the container; null when none.
  static QORPathElement_var GetTargetPath(const QORIContainer_var& container);
  /// Appends each element of `in` to `out`, a path replaced by the feature it designates when it designates
  /// one: nothing is dropped and the order is kept.
  static void ConvertListToFeatures(const QORListValQORBaseUnknown_var& in, QORListValQORBaseUnknown_var& out);
  /// 1 when the feature may be copied as a result, with or without link: anything but a solid user feature.
  static unsigned char CanBeCopiedARorARWL(const QORISpecObject_var& feature);
  /// Whether `object` goes into `target` (position 0 or 2) or after it (position 1): S_OK to aggregate it
  /// there, S_FALSE for no objection (its place is looked for elsewhere), E_FAIL to refuse.
  static HRESULT CanInclude(const QORISpecObject_var& target, const QORISpecObject_var& object, int position);
  /// 0 when the set is private, or when a volume is pasted as specification into a body; else 1.
  static int IsShapeBodyAllowedForPaste(const QORISpecObject_var& feature, const QORISpecObject_var& set,
                                        const QORIContainer_var& container, const QORFormat* format);
  /// Places a pasted mechanical feature after the paste management's insertion point (or after `target`
  /// when given) and makes it the new insertion point. S_OK, also without a paste management; E_FAIL for a
  /// feature that is no mechanical feature. Raises the paste errors of a private or unfit destination;
  /// with `allowClimb`, a feature under a private set goes after the first father above that is none.
  static HRESULT InsertAfterCurrent(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                    const QORISpecObject_var& target, unsigned char allowClimb);
  /// Gives a father to a pasted feature that came without a place, by its kind and its paste properties.
  /// Raises QORMfErrInvalidDestination when no set can receive a geometrical element.
  static void DefineFather(const QORISpecObject_var& feature, const QORFormat* format, QORIContainer_var container);
  /// The set that receives a pasted volume from the part's current feature (the volume is not consulted):
  /// the current set, the first public tool above it when it is no body, else a new set.
  static QORISpecObject_var FindAggregantForVolume(const QORISpecObject_var& volume, const QORISpecObject_var& part,
                                                   const QORIContainer_var& container);
  /// The boolean operation that consumes the body; empty when none does.
  static QORISpecObject_var GetBooleanOperationOfSolidTool(const QORIMechanicalTool_var& body);
  /// Pastes the elements that the set on the source path publishes as imports into `destination` (a body
  /// takes the visible elements of its source, which may be no volume). Nothing without paths, container,
  /// format or import factory; an element that cannot be copied or imported is skipped. Raises the refusal
  /// of a volume pasted into a body before any import exists.
  static void CopyExports(const QORPathElement* sourcePath, const QORPathElement* targetPath,
                          const QORIContainer_var& container, const QORFormat* format,
                          const QORISpecObject_var& destination);
  /// 1 to refuse the delete of `object` for the geometry aggregated in it: always, unless the geometry is a
  /// datum that the object does not rest on.
  static unsigned char RefuseDeleteOnAggregatedGeom(const QORISpecObject_var& geometry,
                                                    const QORBaseUnknown_var& object);

 private:
  static void PlaceRelativeToTool(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                  const QORISpecObject_var& tool, int mode);
  /// False when the placement went on from another insertion point.
  static bool PlaceAfterFeature(const QORISpecObject_var& feature, const QORIContainer_var& container,
                                const QORISpecObject_var& target, unsigned char allowClimb);
  static void PlaceLoneSolid(const QORISpecObject_var& solid, const QORIContainer_var& container, QORIPrtPart& part,
                             const QORIPrtContCCPManagement_var& management);
  static void PlaceBodyFeature(const QORISpecObject_var& feature, const QORIContainer_var& container, QORIPrtPart& part,
                               const QORIPrtContCCPManagement_var& management);
  static void PlaceGeometricalElement(const QORISpecObject_var& element, const QORFormat* format,
                                      const QORIContainer_var& target, const QORIContainer_var& own, QORIPrtPart& part,
                                      const QORIPrtContCCPManagement_var& management);
  /// A paste inside a feature with a set of its own, or after a feature of a functional or grid set.
  static bool PlaceByPasteTarget(const QORISpecObject_var& element, const QORISpecObject_var& target, int position);
  static bool AcceptsFromCurrentSet(const QORISpecObject_var& element, const QORISpecObject_var& set,
                                    const QORISpecObject_var& insertionTool, const QORIContainer_var& target,
                                    const QORFormat* format);
  /// The first set of the part that may receive the element.
  static QORISpecObject_var SetAmongThePart(const QORISpecObject_var& element, const QORFormat* format,
                                            const QORIContainer_var& target, QORIPrtPart& part);
  static QORISpecObject_var NewSetInMainBody(const QORIContainer_var& container, QORIPrtPart& part, bool ordered);
};
