#pragma once
// One phase of a trial. The controller calls UpdateState of the current phase once per
// frame; the To... operations move the trial on. A phase supports only the transitions
// the trial flow uses: any other one is logged as not implemented and changes nothing.
class ExecuteProtocol;

class IProtocolTrialStates {
public:
    explicit IProtocolTrialStates(ExecuteProtocol& protocol) : _protocol(protocol) {}
    virtual ~IProtocolTrialStates() = default;

    virtual void ToPreEvents() { NotImplemented("ToPreEvents"); }
    virtual void ToTrialPresentationState() { NotImplemented("ToTrialPresentationState"); }
    virtual void ToTrialIdentificationState() { NotImplemented("ToTrialIdentificationState"); }
    virtual void ToTrialMovementState() { NotImplemented("ToTrialMovementState"); }
    virtual void ToTrialAnswerState() { NotImplemented("ToTrialAnswerState"); }
    virtual void ToTrialCorrectionState() { NotImplemented("ToTrialCorrectionState"); }
    virtual void ToPostEvents() { NotImplemented("ToPostEvents"); }
    virtual void UpdateState() = 0;

    virtual const char* Name() const = 0;
    // Unsupported transitions asked so far (no path of the flow asks one).
    int NotImplementedCount() const { return _notImplemented; }

protected:
    void NotImplemented(const char* operation);
    ExecuteProtocol& _protocol;

private:
    int _notImplemented = 0;
};
