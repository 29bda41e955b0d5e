#pragma once
// The manager of the colour and attribute B-rep features of a part: which feature owns the visual
// properties of a sub-element, which earlier feature last kept its connexity, and which colour or attribute
// B-rep feature designates it. One manager serves one task: it is given a configuration and a sub-element,
// then asked. The modeling library brings it under the class name "QOREZvrFtrBRepManagerForZVD".

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

/// The parent list of a sub-element that the modeling library's attribute services build.
class QORZvrNodesAndFeatureList;

/// The owner of the visual properties of one sub-element.
struct QORZvrVisPropOwner {
  /// How the face belongs to its owner.
  enum AggregationType : int { None = 0, ThroughHistory = 1, Direct = 2 };

  QORZvrBehaviorType ownerType = 0;
  int aggregationType = None;
  QORISpecObject_var faceOwner;         // owner of the face's visual properties
  QORISpecObject_var globalOwner;       // owner of the global visual properties
  QORISpecObject_var selectingFeature;  // the feature whose result held the sub-element first asked about
  QORIBRepAccess_var access;            // the sub-element as its owner sees it
};

class QORIZviFtrBRepManagerForZVD : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFtrBRepManagerForZVD);

 public:
  /// Keeps the configuration with a reference, releasing the previous one.
  virtual HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) = 0;
  /// The sub-element the next questions are about; the manager does not keep it alive.
  virtual void SetBRepAccess(const QORBaseUnknown_var& object) = 0;
  virtual void GetBRepAccess(QORIBRepAccess_var& access) = 0;
  /// The holder of the named attribute (or of the colour) of the sub-element along its parent list; empty
  /// when none.
  virtual QORBaseUnknown_var FindAttributeHolder(const QORUnicodeString& name, int mode,
                                                 QORZvrNodesAndFeatureList* list, int propertyType) = 0;
  /// The colour (type 4) or attribute (0) B-rep feature of one listed feature that stands for the
  /// sub-element.
  virtual HRESULT GetBRepFeatureOfFeature(const QORISpecObject_var& feature, QORZvrNodesAndFeatureList* list,
                                          QORISpecObject_var& brep, int type) = 0;
  /// The owner of the sub-element's visual properties: aggregation mode 0 for colours, 1 for attributes,
  /// 2 the feature that holds the face itself; a non-zero flag gives the feature an owner where the history
  /// gives none.
  virtual HRESULT GetFeatureForVisProperties(QORZvrVisPropOwner& owner, int mode, int flag) = 0;
  /// The colour or attribute B-rep feature under the feature's master that designates the sub-element.
  virtual HRESULT FindBRepFeature(const QORISpecObject_var& feature, QORIMfBRep_var& brep, int type) = 0;
  /// The position of the candidate that designates the sub-element in the owner's resolution scope; 0 or
  /// less when none. Match mode 3 also takes a candidate that designates more than the sub-element.
  virtual int FindBRepFeatureInList(const QORISpecObject_var& owner, const QORListValQORISpecObject_var& candidates,
                                    int type, int mode) = 0;
  /// The last feature that kept the sub-element's connexity, the master of the feature that made the
  /// sub-element, and the sub-element in the last feature's result.
  virtual HRESULT GetLastConnexityFeature(QORISpecObject_var& last, QORISpecObject_var& master,
                                          QORIBRepAccess_var& access) = 0;
  /// The naming nodes that the B-rep feature designates, resolved in as many views as given: S_OK with nodes,
  /// E_FAIL for none, E_INVALIDARG without B-rep feature.
  virtual HRESULT GetNodesOfBRepFeature(const QORIMfBRep_var& feature, QORListPtrQORBrpObject& nodes, int views) = 0;
  /// The owner's colour or attribute B-rep feature of the owner's sub-element; attribute ones are made when
  /// missing, colour ones never.
  virtual HRESULT GetOrCreateBRepFeature(const QORZvrVisPropOwner& owner, QORISpecObject_var& feature, int type) = 0;
  /// A new colour (type 4) or attribute B-rep feature of the sub-element under the owner.
  virtual HRESULT CreateBRepFeature(const QORISpecObject_var& owner, int type, QORIMfBRep_var& brep,
                                    const QORISpecObject_var& selecting) = 0;
};
using QORIZviFtrBRepManagerForZVD_var = QORHandle<QORIZviFtrBRepManagerForZVD>;

class QORZviFtrBRepManagerForZVDFactory {
 public:
  /// A new manager for the object (which may be null) and configuration value; E_FAIL and none when no library
  /// brings the manager.
  static HRESULT CreateFtrBRepManagerForZVDFactory(const QORBaseUnknown_var& object, int configuration,
                                                   QORIZviFtrBRepManagerForZVD_var& manager);
};
