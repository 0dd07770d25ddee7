#pragma once
// Whether this device belongs to an insider, sent with the remote-configuration request.
// By default the marker file "betatester.txt" in the working directory; tests install their
// own answer through BetaTesterPort.
#include "engine/core/Port.h"

class BetaTesterFlag {
public:
    virtual ~BetaTesterFlag() = default;
    virtual bool IsBetaTester() const;
};

using BetaTesterPort = Port<BetaTesterFlag>;
