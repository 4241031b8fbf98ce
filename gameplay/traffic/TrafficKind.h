#pragma once
// The horn a traffic car sounds with, and whether it yields to the rider's horn (trucks never do).

enum class TrafficKind { Car = 0, Bus = 1, Truck = 2 };
