#include "core/net/ApiReplyOrder.h"

ApiReplyOrder::Place::Place(ApiReplyOrder& order, qint32 callId) : _order(&order), _callId(callId)
{
    _order->_waiting.insert(_callId);
}

bool ApiReplyOrder::Place::IsNext() const { return !_held || *_order->_waiting.begin() == _callId; }

void ApiReplyOrder::Place::Leave()
{
    if (_held) _order->_waiting.erase(_callId);
    _held = false;
}
