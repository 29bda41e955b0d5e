#pragma once
// Easy creation of functional face and edge features: a feature author names a face by a feature and a
// keyword, by a feature and a second feature, or by a feature and another B-rep feature, and an edge by the
// two face features that bound it. The B-rep feature factory of the feature's own container makes the new
// feature, which is then filed in the model: as a child of the feature it was made from, of the part, or,
// under the special aggregation rule, only as a link in a list attribute of the part.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Runtime/QORString.h"

/// The name of the part's list of links to the features these services made.
inline constexpr const char* kQORFCreateEasyLinkList = "ListOfLinkToQORFCreateEasyFsur";

/// @name Faces; each raises what the factory or the label services raise, and makes nothing then.
///@{
QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, const QORIMfBRep_var& brep);
QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, QORUnicodeString keyword,
                                  QORISpecObject_var secondFeature);
/// Refuses the keyword "ExtrudedFrom", which needs a second feature.
QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, QORUnicodeString keyword);
/// Not available: always raises.
QORIMfFsur_var QORFCreateEasyFsur(QORISpecObject_var feature, QORUnicodeString keyword, QORUnicodeString secondKeyword);
QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, const QORIMfBRep_var& brep);
QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, QORUnicodeString keyword,
                                  QORISpecObject_var secondFeature);
QORIMfFsur_var QORFCreateEasyFsur(QORIContainer_var container, QORISpecObject_var feature, QORUnicodeString keyword);
///@}

/// @name Edges between two face features, made on the initial feature of their supports.
///@{
QORIMfFedge_var QORFCreateEasyFedge(const QORIMfFsur_var& face1, const QORIMfFsur_var& face2);
QORIMfFedge_var QORFCreateEasyFedge(QORIContainer_var container, const QORIMfFsur_var& face1,
                                    const QORIMfFsur_var& face2);
///@}

/// What linking a feature to the part answers.
enum QORFCreateEasyLinkStatus : int { QORFLinkAppended = 0, QORFLinkImpossible = 1, QORFLinkAlreadyThere = 2 };

/// Appends the feature to the part's link list, made on first use; the feature is held there once.
int QORFCreateEasyLinkToPartAsAttribute(const QORISpecObject_var& feature);
