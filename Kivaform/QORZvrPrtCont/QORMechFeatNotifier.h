#pragma once
// The base of the notifiers of features: it turns what the code tells a feature (created, modified,
// deleted, activated, hidden, in error, current, ...) into visualization notifications, sent through the
// model events of the feature, of its body, of its part or of its father, and it asks the specification tree
// to redraw the feature's node. The notifiers of the late types derive from it and replace a few messages;
// it is never bound to a late type itself.

#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORNotification.h"

class QORMechFeatNotifier : public QORIZVNotifier {
  QOR_CLASS(QORMechFeatNotifier);

 public:
  /// Kinds of modification told to `IAmModified`.
  enum ModifyKind : int { kGeometry = 1, kToolContent = 2, kNodeOnly = 4, kShowNow = 8, kTypes = 16 };
  /// Display modes told to `IChangeDisplayStatus`; 2 ends a temporary display.
  enum DisplayKind : int { kDisplayEnd = 2 };

  HRESULT IAmCreated() override;
  HRESULT IAmModified(int mode) override;
  HRESULT IAmDeleted() override;
  HRESULT IChangeActivity(int* status) override;
  HRESULT IChangeHideStatus(int hidden) override;
  HRESULT IChangeVisuStatus(int visible) override;
  HRESULT IChangeErrorStatus(int status) override;
  HRESULT IChangeCurrent(QORBaseUnknown* oldCurrent, QORBaseUnknown* newCurrent) override;
  HRESULT IAppend(QORBaseUnknown* child) override;
  HRESULT IRemove(QORBaseUnknown* child) override;
  HRESULT IChangeComponent(QORBaseUnknown* component) override;
  HRESULT IAmUnderConstruction() override;
  HRESULT IHaveADestroyedTopologicalBody(QORBaseUnknown* body) override;
  HRESULT IChangeMainInput(QORISpecObject* oldInput, QORISpecObject* newInput) override;
  HRESULT IChangeBodyStatus(int status) override;
  HRESULT IChangeDisplayStatus(QORBaseUnknown* object, int mode) override;

  /// The top body that shows the object, as the part's visualization services find it; empty when they
  /// cannot be made or find none.
  static QORBaseUnknown_var GetTopVisualizedTool(const QORBaseUnknown_var& object);

 protected:
  /// The feature this notifier extends.
  QORBaseUnknown* Feature() const { return Identity(); }

  /// Whether the feature's document is ready for the visualization in the model; 0 when unknown.
  int AfterInit();
  /// Puts the feature on the current layer of its document; null properties stand for the feature's own.
  HRESULT ApplyLayerVisProperty(QORIVisProperties* properties);
  /// The model events of the feature's visualization parent start to receive the feature's notifications.
  HRESULT Connect();
  HRESULT EndDisplay(QORBaseUnknown* object);
  HRESULT ManageSketchConstraintsDisplay(QORBaseUnknown* object, QORBaseUnknown_var sketch, int mode);
  HRESULT RedrawNode();
  HRESULT RedrawParentNodes();
  HRESULT SendCreateEvent();
  /// Dispatches on the feature's model events; in the deletions-only mode, only deletions go.
  HRESULT SendEvent(QORNotification& notification);
  HRESULT SendTopShapeBodyModifyNotif(const QORBaseUnknown_var& child, QORZvuModifyMode mode,
                                      const QORBaseUnknown_var& oldInput, const QORBaseUnknown_var& newInput);

  /// 1 in the visu events mode in which only deletions are sent.
  static bool DeletionsOnly();
  /// Dispatches on an object's model events: S_OK, or E_NOINTERFACE when it has none.
  static HRESULT DispatchOn(QORBaseUnknown* object, QORNotification& notification);
  /// Asks the object's node in the specification tree to be redrawn; E_NOINTERFACE when it cannot be.
  static HRESULT RedrawNodeOf(QORBaseUnknown* object);
  /// Writes a layer to visual properties as the layer property of the whole object.
  static HRESULT WriteLayer(QORIVisProperties& properties, int layer);
  /// The current layer of the object's document: the none layer when it has no layers.
  static int CurrentLayerOf(QORBaseUnknown* object, bool& defined);
};
