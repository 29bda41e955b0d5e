#pragma once
// How the colours of a part are kept and propagated on its naming nodes: whether they live there at all, the
// colour modes of the naming graph (synchronisation, true colour, the break of propagation from surface
// design into part design), the marking of copy nodes, packed colours and the priority of an owner.
//
// Every mode is tri-state: 1 on (S_OK), 0 off (S_FALSE), anything else undetermined (E_FAIL).

#include <cstdint>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Colors/QORIZviColorMigration.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORBrpVisuAttributeOnScope;

class QORZvrColorOnNodeServices {
 public:
  // QORZvrColorOnNodeServicesModes.cpp: colours on nodes, and the colour modes of the naming graph.
  /// 1 when the colours of the feature's part live on naming nodes.
  static unsigned char COLORS_ON_NODES(const QORISpecObject_var& feature);
  /// Whether the feature belongs to a live shape structure; `structure` is cleared.
  static unsigned char BelongsToLiveShapeStructure(const QORISpecObject_var& feature,
                                                   QORIZviLiveStructure_var& structure);
  /// S_OK: the colours of any feature's nodes may be managed now.
  static HRESULT IsThisFeatureReadyForManage(const QORBaseUnknown_var& feature);

  /// @name Store a synchronisation mode in the graph (the feature's when none is given).
  ///@{
  static HRESULT SetColorSynchroMode(unsigned char value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  static HRESULT SetColorSynchroModeManage(unsigned char value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  static HRESULT SetColorSynchroModeOnFeature(unsigned char value, const QORBaseUnknown_var& feature,
                                              QORBrpGraph* graph);
  static HRESULT SetColorSynchroModeOnSubElements(unsigned char value, const QORBaseUnknown_var& feature,
                                                  QORBrpGraph* graph);
  ///@}

  /// The true-colour (colour-inheritance) mode of the given graph, else the scope's, else the feature's; a
  /// graph that keeps none takes the settings' value for good. E_INVALIDARG for no argument at all.
  static HRESULT GetTrueColorMode(const QORBaseUnknown_var& feature, QORBrpScope* scope, QORBrpGraph* graph);
  static HRESULT SetTrueColorMode(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);
  /// The graph's break of colour propagation from surface design into part design.
  static HRESULT GetGraphHYXToJNWBreakPropagMode(QORBrpGraph* graph, int& flag);
  /// The same for the graph chosen as for the true-colour mode; E_FAIL in a true-colour graph, where the
  /// break means nothing.
  static HRESULT GetGraphHYXToJNWBreakPropagMode(const QORBaseUnknown_var& feature, QORBrpScope* scope,
                                                 QORBrpGraph* graph);
  static HRESULT SetGraphHYXToJNWBreakPropagMode(int value, const QORBaseUnknown_var& feature, QORBrpGraph* graph);

  // QORZvrColorOnNodeServicesScopeGP.cpp: the graphic properties that a feature's scope takes.
  /// With `full` 0, values the absorbing state and the graphic properties of the feature's scope where they
  /// are not valued yet; otherwise brings the feature's scope and nodes up to date through the
  /// colour-on-context component. E_INVALIDARG for a feature that is no 3D geometrical element.
  static HRESULT UpdateMyNodeAndScopeProperty(const QORISpecObject_var& feature, const int& full);

  // QORZvrColorOnNodeServicesSynchro.cpp: the colour synchronisation modes, as the copy options give them.
  /// @name The colour-synchronisation modes of copies of the object's part (the general one, on features
  /// or on sub-elements, on either of the two), as its naming graph or, once, the settings give them. The
  /// flag is cleared first; E_FAIL for no object or when the options cannot be read.
  ///@{
  static HRESULT GetColorSynchroMode(const QORBaseUnknown_var& object, unsigned char& flag);
  static HRESULT GetColorSynchroModeManage(const QORBaseUnknown_var& object, unsigned char& flag);
  static HRESULT GetColorSynchroModeOnFeature(const QORBaseUnknown_var& object, unsigned char& flag);
  static HRESULT GetColorSynchroModeOnSubElements(const QORBaseUnknown_var& object, unsigned char& flag);
  ///@}

  // QORZvrColorOnNodeServicesNodes.cpp: copy marks on nodes, packed colours, and an owner's priority.
  /// Marks the nodes that the scope made, modification nodes aside, as copy nodes (Copy), or clears the mark
  /// on every node of the scope (NoCopy). E_FAIL for no scope.
  static HRESULT DeclaregenerCopyNodes(QORBrpScope* scope, QORIZviGenerCopyBehavior::NodeTypeForCopyBehavior type);
  /// Marks copy nodes of a transformation: as above, or every node (2), or every node but the modification
  /// nodes whatever their scope (3). Nothing is cleared.
  static HRESULT DeclaregenerCopyNodesForTransformationFeature(QORBrpScope* scope, int& type);
  /// The colour and opacity of the values; each flag is 1 when that property is valuated. Always S_OK.
  static HRESULT ExtractColorAndOpacityFromVisPropertiesValues(const QORVisPropertiesValues& values, unsigned int& red,
                                                               unsigned int& green, unsigned int& blue,
                                                               unsigned char& colorSet, unsigned int& opacity,
                                                               unsigned char& opacitySet);
  /// The components of the packed colour of a scope's visual attribute.
  static HRESULT GetColorComponantFromVisuAttribute(const QORBrpVisuAttributeOnScope* attribute, unsigned int& red,
                                                    unsigned int& green, unsigned int& blue, unsigned int& opacity);
  /// The priority of the owner whose number is given, in the naming context of the context feature: 20 for
  /// a set or a feature with a set, 80 for a B-rep feature, 40 for any other.
  static HRESULT GetOwnerPriorityFromDiezele(std::uint32_t& number, std::uint16_t& priority,
                                             const QORBaseUnknown_var& context);
  /// A scope gives no effect: the flag is set to 1.
  static HRESULT GetScopeEffect(QORBrpScope* scope, QORVisPropertiesValues& values, unsigned char& flag);

  /// @name The graphic properties of a feature's scope
  ///@{
  // QORZvrColorOnNodeServicesScope.cpp: graphic properties and absorption data of a scope.
  /// The colour and opacity that the scope gives its nodes, each only when a feature owns it; each default
  /// flag is 1 until its value is set.
  static HRESULT GetScopeProperties(QORBrpScope* scope, QORVisPropertiesValues& values, unsigned char& colorDefault,
                                    unsigned char& opacityDefault);
  /// Sets the scope's shape-absorbing state from the absorption relation of the feature's master; with
  /// `valuate` 1 the scope's absorption data follows.
  static HRESULT InitializeScopeAbsorbingProperties(const QORISpecObject_var& feature, QORBrpScope* scope,
                                                    unsigned char valuate);
  /// Writes the scope's shape-absorbing state into the absorption data of its attribute.
  static HRESULT ValuateScopeAbsorption(QORBrpScope* scope);
  /// Replaces the colour (which 1), the opacity (0) or both (2) of the attribute with their owners, and
  /// marks it valuated.
  static HRESULT ModifyVisuAttributeColorAndOpacityValueAndOwner(QORBrpVisuAttributeOnScope* attribute, int which,
                                                                 unsigned int red, unsigned int green,
                                                                 unsigned int blue, unsigned int opacity,
                                                                 std::uint32_t colorOwner, std::uint32_t opacityOwner);
  // QORZvrColorOnNodeServicesScopeGP.cpp
  /// Fills the scope's visual attribute from the feature's graphic properties of the type (a
  /// QORVisPropertyType, 11 all), or with those of its main input for surface properties.
  static HRESULT InitializeScopeWithFeatureGraphicProperties(const QORISpecObject_var& feature, int& type);
  /// The main input of a surface modification shown under the same object: its scope lends the feature its
  /// surface properties. None for other features.
  static HRESULT GetMainInputForSurfacicVisProperties(const QORISpecObject_var& feature, QORISpecObject_var& mainInput);
  /// Gives the absorbing feature the colour (type 0) or opacity (1) of the feature it absorbs, owned by the
  /// absorbed one. S_FALSE when it absorbs another feature or none.
  static HRESULT UpdateMyAbsorbingsGraphicProperties(const QORISpecObject_var& absorbed,
                                                     const QORISpecObject_var& absorbing, QORVisPropertyType type);
  // QORZvrColorOnNodeServicesRefresh.cpp: after colours changed on naming nodes.
  /// Writes the colours of the colour B-rep features under the feature's master onto its nodes.
  static HRESULT ManageDelegatedBRepFeatureAtUpdate(const QORISpecObject_var& feature);
  /// Tells the view of the masters of the nodes' scopes that their colours changed, but the scope of the
  /// feature whose number is given (0 for none): all of them for number 0, else those that a change of
  /// that feature reaches. Nothing is sent in a CSI session.
  static HRESULT RefreshVisualizationOfImpactedNodes(const QORListPtrQORBrpObject& nodes, std::uint32_t number);
  ///@}

  // QORZvrColorOnNodeServicesOrder.cpp: the order of two features for the colour priority rule.
  /// Whether the feature of the first number comes later in the specification tree than that of the second
  /// (`result` 1) or earlier (-1), in the container given or that of the scope's feature. A feature under
  /// the other, or under its set, is later; equal numbers answer S_FALSE with 1.
  static HRESULT IsFirstFeatureLowerInSpecTree(QORBrpScope* scope, std::uint32_t first, std::uint32_t second,
                                               int& result, const QORIContainer_var& container);

 private:
  // QORZvrColorOnNodeServicesScopeGP.cpp
  /// Copies the source's scope graphic properties onto the target, which keeps its absorption data.
  static HRESULT ReportScopeGPFromFeature(const QORISpecObject_var& source, const QORISpecObject_var& target);

  // QORZvrColorOnNodeServicesModes.cpp
  static HRESULT GetGraphColorInheritanceMode(QORBrpGraph* graph, int& flag);
  static HRESULT SetGraphColorInheritanceMode(QORBrpGraph* graph, int flag);
  static HRESULT SetGraphHYXToJNWBreakPropagMode(QORBrpGraph* graph, int value);
  static HRESULT SetGraphColorSynchronizationMode(QORBrpGraph* graph, unsigned char value);
  static HRESULT SetGraphColorSynchronizationModeManage(QORBrpGraph* graph, unsigned char value);
  static HRESULT SetGraphColorSynchronizationModeOnFeature(QORBrpGraph* graph, unsigned char value);
  static HRESULT SetGraphColorSynchronizationModeOnSubElements(QORBrpGraph* graph, unsigned char value);
};
