#pragma once
// What is done with a graphic property handed down to the elements of a feature.

enum QORVisPropertyAction : int { QORVPSetAction = 1, QORVPResetAction = 2 };
