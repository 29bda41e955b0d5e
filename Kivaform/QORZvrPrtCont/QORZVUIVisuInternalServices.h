#pragma once
// Static services that decide what is drawn for a feature: the body shown in place of a body consumed by a
// boolean operation, whether an operation is unresolved, the element hidden with a feature, the children of
// the part to draw, which objects are internal, whether a shape is still under construction; the visual
// property caches and temporary properties of geometrical elements; and the checks that tell a tool's
// notifier whether an append is to be shown.

#include <memory>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIDimDimensionStyle.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORNotification.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisTypes.h"

/// What a visualization notification re-sent by the part's model events is about.
enum QORZvrEventType : int {
  QORZvrNoEvent = 0,
  QORZvrVisPropertiesEvent = 1,
  QORZvrShowAttributeEvent = 2,
  QORZvrAttributeEvent = 3,
};

class QORZVUIVisuInternalServices {
 public:
  QORZVUIVisuInternalServices() = delete;

  /// The body to draw in place of a solid set, given the current feature; the body itself when nothing
  /// consumes it or the consuming operation is shown deactivated.
  static QORBaseUnknown_var GetToolForBoolean(const QORBaseUnknown_var& body, int useVisuCurrent);
  /// [feature, operation consuming it, body holding that operation, ...], up to a solid set that no
  /// operation consumes; the part is never listed.
  static QORListValQORBaseUnknown_var GetTreeHierarchy(const QORISpecObject_var& feature);
  /// 1 when the feature or one of its B-rep specifications carries an update error.
  static int IsUnresolved(QORISpecObject* feature);
  /// The element to hide when the object is hidden.
  static QORBaseUnknown_var GetElementForNoShow(const QORBaseUnknown* object, int forBoolean);
  static QORBaseUnknown_var GetFirstVisibleFeature(const QORBaseUnknown* object);
  /// The geometrical element that a functional specification belongs to; any other object itself.
  static QORBaseUnknown_var GetRepresentedObject(const QORBaseUnknown_var& object);
  /// The part's descendants that are drawn, last first.
  static HRESULT GetPartChildrenToDraw(QORBaseUnknown_var part, QORListValQORBaseUnknown_var& children);
  /// 1 for the internal tools of generative features, and for functional specifications when colours
  /// live on naming nodes.
  static int IsInternal(const QORBaseUnknown_var& object);
  static int IsShapeUnderConstruction(QORBaseUnknown* object);
  /// 1 when the style shows its parameter.
  static int IsParameterToBeDisplayed(const QORIDimDimensionStyle_var& style);
  static HRESULT CheckValidityForSecondaryOutput(const QORBaseUnknown_var& object, int kind);
  static int SearchOwnerForVisProperties(const QORISpecObject* feature);
  /// 1 unless graphic properties are not synchronised (visualization mode 2).
  static int SynchronizeGraphicProperties();

  /// The objects whose visual properties change with the property of a feature of a shape body.
  static HRESULT ComputeVisPropertiesImpactsInShapeBody(const QORBaseUnknown_var& feature, unsigned char flag,
                                                        const QORUnicodeString& property,
                                                        QORListValQORBaseUnknown_var& impacts);
  /// The same for a feature of a solid body.
  static HRESULT ComputeVisPropertiesImpactsInSolidBody(const QORBaseUnknown_var& feature, unsigned char flag,
                                                        const QORUnicodeString& property,
                                                        QORListValQORBaseUnknown_var& impacts);
  /// The drawn object that shows a change of the object's visual properties: a solid shows it through the
  /// body that draws it.
  static HRESULT GetImpactForVisProperties(const QORBaseUnknown_var& object, QORBaseUnknown_var& impact);
  /// Tells the show transaction of the object's container, and the object's listeners, that its show state
  /// changed.
  static void WakeUpOnModifyShowAttribute(QORBaseUnknown* object, int mode);
  /// Writes values to the temporary properties of a 3D geometrical element, which a temporary display
  /// shows instead of its own; E_FAIL for any other object.
  static HRESULT SetTemporaryVisProperties(const QORBaseUnknown_var& object, QORVisPropertiesValues& values,
                                           QORVisPropertyType type, int geometryType);
  /// Drops every temporary property of the element.
  static HRESULT ResetAllTemporaryVisProperties(const QORBaseUnknown_var& object);
  /// The interfaces of the visualizations of the object's dress-ups: S_FALSE for an object that does not
  /// list them.
  static HRESULT GetDressUpInterfaces(const QORBaseUnknown* object, std::vector<QORIID>& interfaces);
  /// Shows the object's dress-ups under its new father, light, and again in normal mode where they were.
  static HRESULT ManageMultiVisuRepresentation(const QORBaseUnknown_var& object, const QORBaseUnknown_var& newChild,
                                               const QORBaseUnknown_var& newFather);
  /// Which drawn element carries the look of `feature`, given the body's visible children in order and
  /// the drawn ones. Mode 0 finds the drawn element nearest after the feature on a chain of main inputs;
  /// another mode also hands back the rest of that chain in `others`.
  static HRESULT SearchImpacts(int mode, const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& visible,
                               QORListValQORBaseUnknown_var* visualized, QORBaseUnknown_var& impact,
                               std::unique_ptr<QORListValQORBaseUnknown_var>& others);
  /// The modeler's notification of an event of `type`, made from the host's notification `source`.
  static HRESULT CreateNotification(QORBaseUnknown_var& object, QORNotification& source, QORZvrEventType& type,
                                    QORNotification_var& created);
  /// What a host notification is about: the event type, and the property type it changes (10 when none).
  static HRESULT GetNotificationType(QORBaseUnknown* object, QORNotification& notification, QORUnicodeString& name,
                                     QORVisPropertyType& propertyType, QORZvrEventType& eventType);

  /// Tells a geometrical element whether it lies in an ordered body (1), an unordered one (0) or leaves
  /// its body (-1).
  static HRESULT UpdateCacheForVisProperties(const QORBaseUnknown* object, int inLinearBody);
  /// Marks the object's representation out of date in every view.
  static HRESULT SetRepNotUpToDateInAllViews(const QORBaseUnknown* object);

  /// 1 when appending `child` to `tool` is to be shown under the part-infrastructure options; may decide
  /// whether the child counts as a solid.
  static int CheckVisuOptionsBeforeAppending(const QORBaseUnknown_var& tool, const QORBaseUnknown* child,
                                             short& isSolid);
  /// Appends the sets met from `start` up to the part; 1 when `stop` was met on the way.
  static int CollectSetsUpToPart(const QORBaseUnknown_var& start, QORListValQORBaseUnknown_var& sets,
                                 const QORBaseUnknown_var& stop);
};
