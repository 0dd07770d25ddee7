// Library anchor: keeps the target valid while the folder fills.
