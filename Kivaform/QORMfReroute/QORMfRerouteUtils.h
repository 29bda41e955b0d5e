#pragma once
// Utilities of the reroute: the process-wide request, raised by a reroute, that the feature being updated
// be updated once more.

class QORMfRerouteUtils {
 public:
  static unsigned char GetUpdateRequest();
  static void SetUpdateRequest(unsigned char request);
};
