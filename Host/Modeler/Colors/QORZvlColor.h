#pragma once
// The live modeler's colour questions on features.

#include <cstdint>
#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORBrpScope;
class QORBrpVisuAttributeOnScope;
class QORIVisProperties;

/// The type of a scope for colour, by what its feature makes: 0 no scope, 1 a scope no feature owns (no colour
/// context), 3 wireframe, 5 a surface, 6 a volume, 7 a solid; 2 and 4 are not given by this host (4 would be
/// a solid of meshes, which colours as a solid).
using QORZvrBehaviorType = int;

class QORZvlColor {
 public:
  QORZvlColor() = delete;

  /// 1 when a feature above this one is a live shape structure that lists it among its live features.
  static int BelongsToLiveShapeStructure(const QORBaseUnknown_var& feature);

  /// 1 when the part of the feature (the feature itself, or its nearest father that tells its graphic-property
  /// behaviour) keeps its colours on naming nodes; 0 otherwise, and for an object in no part.
  static unsigned char COLORS_ON_NODES(const QORBaseUnknown_var& feature);

  /// The priority that a colour priority read from a node or a scope stands for today. Parts of earlier
  /// releases numbered the feature, sub-element and node-owned priorities 1 to 5; every other value is
  /// already a current one.
  static std::uint16_t ManagePriorityLegacy(std::uint16_t priority);

  /// The colour and opacity of the values as a node keeps them in its data: a format word, then the red,
  /// green, blue and opacity, -1 for those not valuated. E_FAIL, the bytes untouched, when neither is.
  static HRESULT StreamVisProperties(const QORVisPropertiesValues& values, _SEQUENCE_octet& bytes);

  /// The scope that holds the visual attribute of the feature: its own scope, else the scope of its
  /// result-out feature. E_FAIL and null when it has neither.
  static HRESULT GetFtrScopeForVisuAttAccordingFtrType(const QORBaseUnknown_var& feature, QORBrpScope*& scope);
  /// Writes the attribute on the scope that holds the feature's visual attribute; E_FAIL when it has none.
  static HRESULT ModifyMyScopeVisuAttAccordingFtrType(const QORBaseUnknown_var& feature,
                                                      const QORBrpVisuAttributeOnScope& attribute);
  /// The object that really owns a property of the visual properties on that geometry type: the one that
  /// gives it; none when the value is the object's own.
  static QORBaseUnknown_var GetRealPropertyOwner(QORIVisProperties* properties, QORVisGeomType geometry,
                                                 QORVisPropertyType type);
  /// The scope's type for colour, from the feature that owns the scope.
  static QORZvrBehaviorType GetScopeTypeForColor(QORBrpScope* scope);
  /// The type for colour, as it stands after a change of the feature's place, of the scope that holds the
  /// feature's visual attribute; 0 when the feature has no such scope. Scopes keep no type of their own: it
  /// is read from the scope's feature at each question, so no kept type goes stale.
  static QORZvrBehaviorType RefreshScopeTypeForColor(const QORBaseUnknown_var& feature);
  /// The default graphic properties of the part for a type for colour: lines for wireframe, the faces of
  /// surfaces, volumes and solids; E_FAIL for a type without defaults (0, 1, 2, above 7) or no defaults.
  static HRESULT GetDefaultGraphicProperties(const QORIZviDefaultGraphicProperties_var& defaults,
                                             QORZvrBehaviorType type, QORVisPropertiesValues& values);
  /// The default colour of the scope, from the part of the feature that owns it, with the scope's type for
  /// colour (given even when the defaults cannot be read).
  static HRESULT GetDefaultColor(QORBrpScope* scope, QORVisPropertiesValues& values, QORZvrBehaviorType& type);
  /// A node-attribute computer for the scope or, without scope, for the graph of the container; the host's
  /// computer works alike under the old and the new colour algorithm, which `newAlgorithm` names. E_FAIL and
  /// none when neither gives a graph.
  static HRESULT CreateQORBrpVisuAttributeOnNodeComputer(QORBrpScope* scope, const QORIContainer_var& container,
                                                         std::unique_ptr<QORBrpVisuAttributeOnNodeComputer>& computer,
                                                         unsigned char newAlgorithm);
};
