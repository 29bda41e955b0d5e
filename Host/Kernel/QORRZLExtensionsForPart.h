#pragma once
// The kernel's part extension: how far the geometry of a part document is loaded. The geometry of a
// factory is whole once the geometric container that makes it ("RZLGeom") is loaded in full; a container
// read light for showing is completed through the gateway, which then tells the document's load-mode
// listeners of the change "RZLDualLoadingJustOccured".

class QORGeoFactory;

class QORRZLExtensionsForPart {
 public:
  /// The name of the change the completion of a factory announces.
  static constexpr const char* kDualLoading = "RZLDualLoadingJustOccured";

  /// 1 when the factory's geometric container is loaded in full, and for a factory that no open document's
  /// geometric container makes (its geometry lives in memory only); 0 otherwise.
  static int IsFullLoaded(QORGeoFactory* factory);

  /// The gateway, made on first use; it sets `_Gateway` and `_alreadyInitialised`.
  static QORRZLExtensionsForPart* FindRZLImplement();
  static QORRZLExtensionsForPart* _Gateway;
  static int _alreadyInitialised;

  /// Loads the rest of the factory's container and announces it; 1 when the factory is whole afterwards.
  int CompleteLoading(QORGeoFactory* factory);
};
