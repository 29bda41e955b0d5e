#pragma once
// The graphic properties of features: read, compared and applied again when a feature is reordered.

#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Host/Visualization/QORVisPropertyAction.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGraphicInformations.h"

class QORZvrColorOnFeatureServices {
 public:
  /// Part selector of GetGraphicProperties.
  enum Selector : int { FeatureOnly = 1, BodyOnly = 2, FeatureAndBody = 3 };
  /// The actions of Dispatch.
  enum Action : int { SetAction = QORVPSetAction, ResetAction = QORVPResetAction };

  static HRESULT GetGraphicProperties(const QORISpecObject_var& feature, QORMfGraphicInformations& record,
                                      int selector);
  /// Applies what a reorder changed between `before` and `after`; the flags say what changed.
  static HRESULT ApplyGraphicPropertiesWhenReorder(const QORISpecObject_var& feature,
                                                   const QORMfGraphicInformations& before,
                                                   const QORMfGraphicInformations& after, int& first, int& second,
                                                   int& third, int& fourth);
  /// Dispatches a graphic-property action to the feature and, through the colour-on-context component,
  /// to its scope and nodes.
  static HRESULT Dispatch(const QORBaseUnknown_var& feature, int action, QORVisPropertyType type,
                          const QORVisPropertiesValues& values, unsigned int& owner, unsigned short& priority,
                          short option, QORIZvrColorOnContextServices::GPUpdateContext context);
  /// Writes the property of the values (type 10 the rendering style, 11 all) on the feature's scope.
  static HRESULT SetFeatureGraphicProperties(const QORISpecObject_var& feature, const QORVisPropertiesValues& values,
                                             QORVisPropertyType type);
  static HRESULT ResetFeatureGraphicProperties(const QORISpecObject_var& feature, QORVisPropertyType type);
  /// S_OK when colouring by the feature of number `owner` gives the feature's scope its colour (type 0) or
  /// opacity (1), which is then written.
  static HRESULT WillColoringFeatureModifyPropertyOnCurrentFeature(const QORISpecObject_var& feature,
                                                                   unsigned int owner,
                                                                   const QORVisPropertiesValues& values,
                                                                   QORVisPropertyType type);
  /// S_OK when removing the colour of the feature of number `owner` changes the feature's scope, which is
  /// then recomputed.
  static HRESULT WillRemovingColorFeatureModifyCurrentFeature(const QORISpecObject_var& feature, unsigned int owner,
                                                              QORVisPropertyType type);
  /// S_OK when the settings ask for colour synchronisation of the sub-elements of this object, S_FALSE when
  /// not, E_INVALIDARG for a null object.
  static HRESULT IsColorSynchroRequieredBySettingsForNodes(const QORBaseUnknown_var& object);
  /// Tells the feature's body which kinds of graphic properties (faces, edges, lines, points) the reorder
  /// changed.
  static HRESULT SendVisuEventForReorder(const QORISpecObject_var& feature, int first, int second, int third,
                                         int fourth);
  /// Resets the colour and opacity of every geometry type the feature's visual properties define.
  static HRESULT RemoveColorProperties(const QORISpecObject_var& feature);
  /// S_OK when the settings ask for colour synchronisation of this object's features, S_FALSE when not,
  /// E_INVALIDARG for a null object.
  static HRESULT IsColorSynchroRequieredBySettingsForFeature(const QORBaseUnknown_var& object);

  /// @name Graphic properties through copy and paste: `direction` 1 from the clipboard onto the target, any
  /// other value from the source onto the clipboard.
  ///@{
  static HRESULT manageVisPropertiesForCCP(const QORISpecObject_var& source, const QORISpecObject_var& target,
                                           const char* format, int direction);
  static HRESULT manageVisPropertiesForCCPFromClipboard(const QORISpecObject_var& source,
                                                        const QORISpecObject_var& target, const char* format);
  static HRESULT manageVisPropertiesForCCPToClipboard(const QORISpecObject_var& source,
                                                      const QORISpecObject_var& target);
  ///@}

 private:
  /// Fills one half of the record from the feature's faces colour, opacity and properties.
  static HRESULT GetPropertiesOnFeature(const QORISpecObject_var& feature, QORMfGraphicInformations::Half& half);
};
