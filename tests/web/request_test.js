// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The page's spellings of a request (web/vesk-request.js): the command line,
// the address fragment read back, and the field each refusal is shown at.
// Run with: node --test tests/web/
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const R = require('../../web/vesk-request.js');

function requestWith(values) {
  return { ...R.emptyRequest(), ...values };
}

test('the command line and its fragment', () => {
  const cases = [
    { name: 'plain', values: { radius1: '2', radius2: '3' },
      command: 'vesk /R2 /R3 /Ohypercone.inc /Vhypercone.svg', fragment: '#/R2/R3' },
    { name: 'blanks around a value are left out', values: { radius1: ' -2 ', radius2: '3', length: '10 ' },
      command: 'vesk /R-2 /R3 /L10 /Ohypercone.inc /Vhypercone.svg', fragment: '#/R-2/R3/L10' },
    { name: 'every switch', values: {
        radius1: '2', radius2: '3', length: '10', a: '0.5', b: '2', rods: '12', diameter: '0.1', wall: '0.2',
        floor: '0.3', syntax: 'P3', clipped: true, name: 'vase', noStats: true, noBounds: true },
      command: 'vesk /R2 /R3 /L10 /A0.5 /B2 /W12 /D0.1 /S0.2 /F0.3 /P3 /C /N vase /NS /NB /Ovase.inc /Vvase.svg',
      fragment: '#/R2/R3/L10/A0.5/B2/W12/D0.1/S0.2/F0.3/P3/C/N%20vase/NS/NB' },
    { name: 'a name that /N would read as /NS', values: { radius1: '2', radius2: '3', name: 'shade', syntax: 'PB' },
      command: 'vesk /R2 /R3 /PB /N shade /Oshade.inc /Vshade.svg', fragment: '#/R2/R3/PB/N%20shade' },
    { name: 'a refused name keeps the default files', values: { radius1: '2', radius2: '3', name: "it's" },
      command: "vesk /R2 /R3 /N 'it'\\''s' /Ohypercone.inc /Vhypercone.svg", fragment: "#/R2/R3/N%20it's" },
    { name: 'a value with a slash or a blank', values: { radius1: '1/2', radius2: '3 4' },
      command: "vesk /R1/2 '/R3 4' /Ohypercone.inc /Vhypercone.svg", fragment: '#/R1%2F2/R3%204' },
  ];
  for (const { name, values, command, fragment } of cases) {
    const request = requestWith(values);
    assert.equal(R.commandText(R.argumentsOf(request)), command, name);
    assert.equal(R.fragmentOf(request), fragment, name);
    const read = R.requestOfFragment(fragment);
    assert.deepEqual(read.unread, [], name);
    assert.equal(R.commandText(R.argumentsOf(read.request)), R.commandText(R.argumentsOf(request)), name);
  }
});

test('a fragment is read as the tool reads its switches', () => {
  const cases = [
    { fragment: '#/R2/R3/L10/P3', values: { radius1: '2', radius2: '3', length: '10', syntax: 'P3' } },
    { fragment: '#/r2/R 3/t45/pb/c', values: { radius1: '2', radius2: '3', angle: '45', syntax: 'PB', clipped: true } },
    { fragment: '#/R2/R3/Nshade', values: { radius1: '2', radius2: '3', noStats: true } },
    { fragment: '#/R2/R3/Nbottle', values: { radius1: '2', radius2: '3', noBounds: true } },
    { fragment: '#/R2/R3/N%20shade', values: { radius1: '2', radius2: '3', name: 'shade' } },
    { fragment: '#/R2/R3/Ncup', values: { radius1: '2', radius2: '3', name: 'cup' } },
    { fragment: '#/R-2/R3/s0.2/f0.5', values: { radius1: '-2', radius2: '3', wall: '0.2', floor: '0.5' } },
    { fragment: '#/R2/R3/R4/Ox.inc/Q1/%E0', values: { radius1: '2', radius2: '3' },
      unread: ['/R4', '/Ox.inc', '/Q1', '/%E0'] },
    { fragment: '', values: {} },
  ];
  for (const { fragment, values, unread = [] } of cases) {
    const read = R.requestOfFragment(fragment);
    assert.deepEqual(read.request, requestWith(values), fragment);
    assert.deepEqual(read.unread, unread, fragment);
  }
});

test('a refusal goes to the field it concerns', () => {
  const request = requestWith({ radius1: '2', radius2: '3x', length: '1.2.3', angle: '4x', rods: '2', floor: '0.5x' });
  const cases = [
    ['invalid value: 3x', 'radius2'],
    ['misplaced negative sign in radius value: 3x', 'radius2'],
    ['the radius of the 1st end may not be equal to the 2nd', 'radii'],
    ['radius value cannot equal [A] value', 'radii'],
    ['the two radii give ends at the same height', 'radii'],
    ['extraneous decimal point in length value: 1.2.3', 'length'],
    ['hypercone length value needs too long a search', 'length'],
    ['invalid value: 4x', 'angle'],
    ['theta value cannot be specified with length value', 'angle'],
    ['[A] value must be greater than zero', 'a'],
    ['[B] value out of range: 1', 'b'],
    ['lattice rod count value must be a whole number from 3 to 1000: 2', 'rods'],
    ['lattice rods must be at least 1e-06 long for the ray tracer to read them; the shortest here would be 1e-07',
     'rods'],
    ['/D cannot be specified without /W', 'diameter'],
    ['the lattice (/W) is written in the 3.x syntax only: add /P3', 'syntax'],
    ['/S and /W cannot be combined', 'wall'],
    ['wall thickness closes the inner surface between the end planes', 'wall'],
    ['invalid value: 0.5x', 'floor'],
    ['extraneous decimal point in floor thickness value: 1.2.3', 'floor'],
    ['floor thickness value must be greater than zero', 'floor'],
    ["floor thickness must be less than 3.24, the piece's length", 'floor'],
    ["floor thickness leaves a cavity shallower than 1e-12 of the piece's size", 'floor'],
    ['/F and /W cannot be combined', 'floor'],
    ['the floor (/F) closes a hollow piece only: add /S', 'floor'],
    ['invalid object name: cone', 'name'],
    ['Error opening output file: hypercone.inc', null],
  ];
  for (const [message, field] of cases) assert.equal(R.fieldOfMessage(message, request), field, message);
});
