#pragma once
// What the visualization side asks again and again about one object: its container, document and part, the
// part's current feature, the nearest father (or visualization father) that offers an interface, and the
// child of the object on the way down to the current feature. Made for one query and dropped.

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

class QORZVUIVisuServices {
 public:
  /// The object is kept as a feature; any other object leaves the services empty.
  explicit QORZVUIVisuServices(QORBaseUnknown* object);

  /// The object's feature container as a part container.
  QORIPrtContainer_var Container() const;
  /// The object's document, without a reference.
  QORDocument* Document() const;
  /// The part of the object's container, or else the part that the document's first root shows.
  QORIPrtPart_var Part() const;
  QORISpecObject_var CurrentFeature() const;
  /// The nearest father (not the object itself) that answers the interface.
  QORBaseUnknown_var Father(const QORIID& iid) const;
  /// The same, climbing visualization parents and falling back on the father where there is none.
  QORBaseUnknown_var VisuFather(const QORIID& iid) const;
  /// The child of the object that is, or holds, the part's current feature in the visualization.
  QORISpecObject_var SonAndParentOfCurrent() const;

 private:
  QORISpecObject_var object_;
};
