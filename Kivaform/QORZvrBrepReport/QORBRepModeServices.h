#pragma once
// The B-rep mode container of a document, in which a part shown from its stored B-rep data keeps what it
// records of its tools and features.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"

class QORBRepModeServices {
 public:
  QORBRepModeServices() = delete;

  /// The container of the document as a base object, the part container being required; null on failure.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORBaseUnknown_var& container);
  /// The container of the document, the part container being required; a failure status without it.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container);
  /// The container of the document; `partContainerMissing` is 1 when the part container is not loaded, which
  /// fails the lookup only when `required` is non-zero.
  static HRESULT GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container, int required,
                                     int& partContainerMissing);

  /// Marks the scopes of the bodies that the visualization-body container lists, and those of the part's
  /// internal 3D axis systems, to keep their bodies in the light design mode: S_OK when every listed body had
  /// a scope, 1 when some had none, E_FAIL without either container.
  static HRESULT MarkOutFeaturesForLightDesignMode(const QORIVisuBodyContainer_var& visuBodies,
                                                   const QORIContainer_var& brepContainer);

  /// Starts the kernel's buffering of the bodies that scopes let go.
  static void StartRZLBuffer();
  /// Stops that buffering, releasing the bodies. Under an active warm start the automatic save is switched
  /// off first, and a development stage shows the user why.
  static void StopRZLBuffer();
};
