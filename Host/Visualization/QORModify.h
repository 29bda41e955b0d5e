#pragma once
// Modification notifications of the visualization: an object changed as seen through one interface, and the
// kinds of change that a viewer treats apart (graphic properties, show state, display mode, attributes).

#include "Host/Visualization/QORNotification.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

/// An object changed; the interface tells what changed (that of QORBaseUnknown: anything).
class QORModify : public QORModelEntityNotification {
  QOR_CLASS(QORModify);

 public:
  QORModify() = default;
  QORModify(QORBaseUnknown* object, const QORIID& interfaceIID, int flag = 1);
  QORNotification_var Clone() const override;

  const QORIID& GetInterfaceIID() const { return interfaceIID_; }
  int GetFlag() const { return flag_; }

 private:
  QORIID interfaceIID_ = QORBaseUnknown::IID();
  int flag_ = 1;
};

/// Graphic properties of an object, or of the element at the leaf of a path below it, changed.
class QORModifyVisProperties : public QORModify {
  QOR_CLASS(QORModifyVisProperties);

 public:
  QORModifyVisProperties() = default;
  QORModifyVisProperties(QORBaseUnknown* object, QORPathElement* path, int argument, QORVisPropertyType type,
                         const QORVisPropertiesValues& values);
  QORNotification_var Clone() const override;

  /// The path of the element whose properties changed; may be null.
  QORPathElement* GetPathElement() const { return path_.Get(); }
  int GetArgument() const { return argument_; }
  QORVisPropertyType GetPropertyType() const { return type_; }
  const QORVisPropertiesValues& GetValues() const { return values_; }

 private:
  QORPathElement_var path_;
  int argument_ = 0;
  QORVisPropertyType type_ = QORVPAllPropertyType;
  QORVisPropertiesValues values_;
};

/// Graphic properties of sub-elements (faces, edges) of an object changed.
class QORModifySubElementsVisProperties : public QORModifyVisProperties {
  QOR_CLASS(QORModifySubElementsVisProperties);

 public:
  using QORModifyVisProperties::QORModifyVisProperties;
  QORNotification_var Clone() const override;
};

/// The show state of an object changed.
class QORModifyShowAttribut : public QORModify {
  QOR_CLASS(QORModifyShowAttribut);

 public:
  QORModifyShowAttribut() = default;
  QORModifyShowAttribut(QORBaseUnknown* object, QORShowAttribut show, unsigned int forced, unsigned int undo);
  QORNotification_var Clone() const override;

  QORShowAttribut GetShowAttribut() const { return show_; }
  /// Non-zero when the state is to be written even where it seems unchanged.
  unsigned int IsWrittingForced() const { return forced_; }
  /// Non-zero when the change replays an undo.
  unsigned int IsUndo() const { return undo_; }

 private:
  QORShowAttribut show_ = QORShowAttr;
  unsigned int forced_ = 0;
  unsigned int undo_ = 0;
};

/// The display mode of an object's representation through one interface changed (1 normal, 2 light).
class QORModifyVisuMode : public QORModify {
  QOR_CLASS(QORModifyVisuMode);

 public:
  QORModifyVisuMode() = default;
  QORModifyVisuMode(QORBaseUnknown* object, const QORIID& interfaceIID, int mode, QORPathElement* path);
  QORNotification_var Clone() const override;

  int GetVisuMode() const { return mode_; }
  QORPathElement* GetPathElement() const { return path_.Get(); }

 private:
  int mode_ = 1;
  QORPathElement_var path_;
};

/// The graphic properties of an object are to be read again; a negative argument reloads its attributes.
class QORModifyReloadVisProperties : public QORModify {
  QOR_CLASS(QORModifyReloadVisProperties);

 public:
  QORModifyReloadVisProperties() = default;
  QORModifyReloadVisProperties(QORBaseUnknown* object, int argument);
  QORNotification_var Clone() const override;

  int GetArgument() const { return argument_; }

 private:
  int argument_ = 0;
};

/// A visual attribute of the element at the leaf of a path changed.
class QORModifyAttribut : public QORModify {
  QOR_CLASS(QORModifyAttribut);

 public:
  QORModifyAttribut() = default;
  QORModifyAttribut(QORBaseUnknown* object, int attribute, const QORIID& interfaceIID, int attributeKind,
                    QORPathElement* path);
  QORNotification_var Clone() const override;

  int GetAttribut() const { return attribute_; }
  int GetAttributKind() const { return attributeKind_; }
  QORPathElement* GetPathElement() const { return path_.Get(); }

 private:
  int attribute_ = 0;
  int attributeKind_ = 0;
  QORPathElement_var path_;
};

/// A show request that does not go through the graphic properties (0 shown, 1 hidden).
class QORShowNotif : public QORModelEntityNotification {
  QOR_CLASS(QORShowNotif);

 public:
  QORShowNotif() = default;
  QORShowNotif(QORBaseUnknown* object, QORShowAttribut show);
  QORNotification_var Clone() const override;

  QORShowAttribut GetShowAttribut() const { return show_; }

 private:
  QORShowAttribut show_ = QORShowAttr;
};
