

private:
    void showFrame(int frame);
#

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
w

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
w

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
#

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
#

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
q

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
H

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
=

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
5

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
=

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
5

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
1

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
4

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
H

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
I

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
E

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
I

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
w

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
S

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
N

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
5

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
8

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
1

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);
Q

private:
    void showFrame(int frame);
S

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
2

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);
Q

private:
    void showFrame(int frame);
S

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
"

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
2

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
[

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
]

private:
    void showFrame(int frame);
[

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
]

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
4

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
E

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
1

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
4

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
'

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
I

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
L

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
Q

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
U

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
R

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
2

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
w

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
E

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
H

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
2

private:
    void showFrame(int frame);
5

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
T

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
b

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
.

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
I

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
*

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
[

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
z

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
x

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
]

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
v

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
h

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
w

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
(

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
)

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
t

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
y

private:
    void showFrame(int frame);
<

private:
    void showFrame(int frame);
f

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
:

private:
    void showFrame(int frame);
I

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
g

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
r

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
0

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
*

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
k

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
>

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
d

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
_

private:
    void showFrame(int frame);
{

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
A

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
B

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
C

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
D

private:
    void showFrame(int frame);
,

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
&

private:
    void showFrame(int frame);
F

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
E

private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);
;

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
}

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
/

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
m

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
s

private:
    void showFrame(int frame);
p

private:
    void showFrame(int frame);
a

private:
    void showFrame(int frame);
c

private:
    void showFrame(int frame);
e

private:
    void showFrame(int frame);
 

private:
    void showFrame(int frame);
q

private:
    void showFrame(int frame);
u

private:
    void showFrame(int frame);
i

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
l

private:
    void showFrame(int frame);
o

private:
    void showFrame(int frame);
n

private:
    void showFrame(int frame);



private:
    void showFrame(int frame);
